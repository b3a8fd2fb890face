#pragma once

#include "foundation/event_catchers/EventCatcher.h"
#include "foundation/signals/ASignal.h"
#include "framework/kernel/save/properties/FrameworkSaveProperties.h"
#include "framework/ui/views/CoreUIView.h"
#include "platform/di/Container.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injections.h"
#include "platform/engine/assets/FieldTable.h"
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

    static auto Injections() {
        return Di::Injections<EnableFromLevel>(Di::Inject("levelNum", &EnableFromLevel::levelNum));
    }
    void InjectFrom(Di::Container& container) override { container.Inject(*this); }
    static void DescribeFields(Engine::FieldTable<EnableFromLevel>& table) {
        table.Field("_fromLevel", &EnableFromLevel::_fromLevel);
    }

protected:
    void Start() override;
};

// An empty cross-promotion view.
class CrossPromoView : public CoreUIView {};

// A hint that goes away: its alpha group, fetched on first use, and the touch catcher it may wait on.
class HintView : public CoreUIView {
public:
    Engine::Ref<Tools::EventCatcherService::EventCatcher> eventCatcher;

    static auto Injections() {
        return Di::Injections<HintView, CoreView>(
            Di::InjectOptional("eventCatcher", &HintView::eventCatcher));
    }
    void InjectFrom(Di::Container& container) override { container.Inject(*this); }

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
    static void DescribeFields(Engine::FieldTable<DeactivateHintViewOnState>& table) {
        table.Field("_state", &DeactivateHintViewOnState::_state);
    }

protected:
    void OnStateSwitch(States::State* state) override;
};

// Goes away at the first drag after the scene switches to the named state.
class DeactivateHintViewOnStateWithDrag : public HintView {
public:
    std::string _state;

    void Construct() override;
    static void DescribeFields(Engine::FieldTable<DeactivateHintViewOnStateWithDrag>& table) {
        table.Field("_state", &DeactivateHintViewOnStateWithDrag::_state);
    }

protected:
    void OnStateSwitch(States::State* state) override;
};

} // namespace OrvelCore::Game::UI
