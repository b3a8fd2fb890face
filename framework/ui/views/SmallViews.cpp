/*
 * Small views that depend on saved progress or on the current state. The two hint classes
 * subscribe to the state machine's switch signal in Construct, compare the new state's id with
 * _state, and end in the shared FadeAndDestroy, either at once or after a drag.
 */
#include "framework/ui/views/SmallViews.h"

#include "foundation/declarations/OVSgnl.h"
#include "framework/kernel/states/State.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/tweens/UiTweens.h"

namespace OrvelCore::Game::UI {

void EnableFromLevel::Start() {
    // Without a save property the object is switched off too.
    sceneObject()->SetActive(levelNum != nullptr && levelNum->value() >= _fromLevel);
}

::UI::CanvasGroup* HintView::canvasGroup() {
    if (_canvasGroupCached == nullptr) {
        _canvasGroupCached = sceneObject()->GetOrAddComponent<::UI::CanvasGroup>();
    }
    return _canvasGroupCached.get();
}

void HintView::SubscribeToStates() {
    if (hub == nullptr) {
        return;
    }
    _switch = hub->Get<Misc::OVSgnl::StateMachineSignals::Switch>().On(
        [this](States::State* state) { OnStateSwitch(state); });
}

void HintView::OnDestroy() {
    // The subscription's callback captures this, so it has to be taken off before the view goes.
    if (_switch != nullptr) {
        _switch->Off();
        _switch = nullptr;
    }
    CoreUIView::OnDestroy();
}

void HintView::FadeAndDestroy() {
    // Towards alpha 1, as the view has always done.
    ::UI::Tweens::Fade(*canvasGroup(), 1.0f, 0.5f).SetLink(*this).OnComplete([this] { Destroy(0.0f); });
}

void DeactivateHintViewOnState::Construct() {
    SubscribeToStates();
}

void DeactivateHintViewOnState::OnStateSwitch(States::State* state) {
    if (state != nullptr && state->id() == _state) {
        FadeAndDestroy();
    }
}

void DeactivateHintViewOnStateWithDrag::Construct() {
    SubscribeToStates();
}

void DeactivateHintViewOnStateWithDrag::OnStateSwitch(States::State* state) {
    if (state == nullptr || state->id() != _state || eventCatcher == nullptr) {
        return;
    }
    // The drag may come long after the switch; the Ref lets the callback notice that the view has
    // gone.
    const Engine::Ref<DeactivateHintViewOnStateWithDrag> self(this);
    eventCatcher->onDrag.Once([self](const ::UI::PointerEventData&) {
        if (self != nullptr) {
            self->FadeAndDestroy();
        }
    });
}

} // namespace OrvelCore::Game::UI
