/*
 * Forwards one button's clicks as a signal and shows or hides its object with a scale tween. Show
 * and Hide build the same tween id from the view's CoreView address, so each first kills what the
 * other left running and the latest call decides the outcome.
 */
#include "framework/ui/views/SingleButtonView.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/controls/Button.h"

namespace OrvelCore::Game::UI {

void SingleButtonView::Describe(Engine::ClassInfo<SingleButtonView, CoreUIView>& c) {
    c.Field("_btn", &SingleButtonView::_btn).Field("_activeAtStart", &SingleButtonView::_activeAtStart);
}

void SingleButtonView::SetButton(::UI::Button* button) {
    _btn = button;
}

bool SingleButtonView::interactable() const {
    const ::UI::Button* button = _btn.get();
    return button != nullptr && button->interactable();
}

void SingleButtonView::SetInteractable(bool value) {
    if (::UI::Button* button = _btn.get()) {
        button->SetInteractable(value);
    }
}

void SingleButtonView::Construct() {
    CoreUIView::Construct();
    if (!_activeAtStart) {
        sceneObject()->SetActive(false);
        transform()->SetLocalScale(Engine::Vector3(0.0f));
    }
    // The listener goes on the button held at this moment, so SetButton has to come before
    // Construct for its clicks to be forwarded.
    if (::UI::Button* button = _btn.get()) {
        button->onClick.AddListener([this] { onClick.Dispatch(); });
    }
}

void SingleButtonView::Show() {
    const Tween::Id id(static_cast<const CoreView*>(this));
    Tween::Runner::of(*this).Kill(id);
    // Activated before the tween, so the growth from scale 0 is visible.
    sceneObject()->SetActive(true);
    Tween::ScaleLocal(*transform(), 1.0f, 0.5f).SetEase(Tween::Ease::OutBack).SetId(id);
}

void SingleButtonView::Hide() {
    const Tween::Id id(static_cast<const CoreView*>(this));
    Tween::Runner::of(*this).Kill(id);
    // The callback holds a Ref and checks it, since the view may be gone when the tween ends.
    Engine::Ref<SingleButtonView> self(this);
    Tween::ScaleLocal(*transform(), 0.0f, 0.5f).SetEase(Tween::Ease::InBack).SetId(id).OnComplete([self] {
        if (SingleButtonView* view = self.get()) {
            view->sceneObject()->SetActive(false);
        }
    });
}

} // namespace OrvelCore::Game::UI
