#pragma once

#include "foundation/event_catchers/EventCatcher.h"
#include "foundation/signals/ASignal.h"
#include "framework/kernel/save/properties/FrameworkSaveProperties.h"
#include "framework/ui/views/CoreUIView.h"
#include "platform/di/Container.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

#include <string>

namespace UI {
class CanvasGroup;
} // namespace UI

namespace OrvelCore::Game::States {
class State;
} // namespace OrvelCore::Game::States

namespace OrvelCore::Game::UI {

// Shown only from a saved level number on: when the object starts, it is active exactly when the
// saved level is at least _fromLevel.
class EnableFromLevel : public Engine::Behaviour, public Di::IInjectable {
public:
    int _fromLevel = 0;
    SaveProperties::LevelNumSaveProperty* levelNum = nullptr;

    static void Describe(Engine::ClassInfo<EnableFromLevel, Engine::Behaviour>& c) {
        c.Name("EnableFromLevel");
        c.Field("_fromLevel", &EnableFromLevel::_fromLevel);
        c.Inject("levelNum", &EnableFromLevel::levelNum);
    }

protected:
    void Start() override;
};

// An empty cross-promotion view.
class CrossPromoView : public CoreUIView {
public:
    static void Describe(Engine::ClassInfo<CrossPromoView, CoreUIView>& c) { c.Name("CrossPromoView"); }
};

// A hint that goes away: its alpha group, fetched on first use, and the touch catcher it may wait on.
class HintView : public CoreUIView {
public:
    Engine::Ref<Tools::EventCatcherService::EventCatcher> eventCatcher;

    static void Describe(Engine::ClassInfo<HintView, CoreUIView>& c) {
        c.InjectOptional("eventCatcher", &HintView::eventCatcher);
    }

    ::UI::CanvasGroup* canvasGroup();

protected:
    // On each state switch while the view lives.
    virtual void OnStateSwitch(States::State* state) { (void)state; }
    // Tweens the alpha group to 1 over 0.5 s, then destroys the view.
    void FadeAndDestroy();
    void SubscribeToStates();
    void OnDestroy() override;

private:
    Engine::Ref<::UI::CanvasGroup> _canvasGroupCached;
    OrvelSignals::ASignal<States::State*>::CallbackPtr _switch;
};

// Goes away when the scene switches to the named state.
class DeactivateHintViewOnState : public HintView {
public:
    std::string _state;

    void Construct() override;
    static void Describe(Engine::ClassInfo<DeactivateHintViewOnState, HintView>& c) {
        c.Name("DeactivateHintViewOnState");
        c.Field("_state", &DeactivateHintViewOnState::_state);
    }

protected:
    void OnStateSwitch(States::State* state) override;
};

// Goes away at the first drag after the scene switches to the named state.
class DeactivateHintViewOnStateWithDrag : public HintView {
public:
    std::string _state;

    void Construct() override;
    static void Describe(Engine::ClassInfo<DeactivateHintViewOnStateWithDrag, HintView>& c) {
        c.Name("DeactivateHintViewOnStateWithDrag");
        c.Field("_state", &DeactivateHintViewOnStateWithDrag::_state);
    }

protected:
    void OnStateSwitch(States::State* state) override;
};

} // namespace OrvelCore::Game::UI
