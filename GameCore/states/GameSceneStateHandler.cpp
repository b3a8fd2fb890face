/*
 * Ties two subscriptions to the handler's lifetime: Construct hooks one to the event catcher and
 * one to the scene hub, and Dispose takes both off before the base class is disposed. The touch
 * only hides the window; no state is set here.
 */
#include "GameCore/states/GameSceneStateHandler.h"

#include "foundation/declarations/OVSgnl.h"
#include "foundation/event_catchers/EventCatcher.h"
#include "foundation/ui/IUIWindow.h"
#include "framework/kernel/settings/GameCoreSettings.h"
#include "framework/kernel/states/State.h"

namespace GameCore {

namespace {
using OrvelCore::Game::GameSettings::InteractToPlay;
using OrvelCore::Game::Tools::EventCatcherService::EventCatcher;
} // namespace

void GameSceneStateHandler::Construct() {
    SceneStateHandler::Construct();
    const auto* settings = OrvelCore::Game::GameSettings::GameCoreSettings::def();
    // Without settings the touch counts on Down. Any kind other than Down or Drag takes onUp.
    const InteractToPlay kind =
        settings != nullptr ? settings->controls.interactToPlay : InteractToPlay::Down;
    EventCatcher& catcher = *eventCatcher;
    EventCatcher::EventSignal& touch = kind == InteractToPlay::Down   ? catcher.onDown
                                       : kind == InteractToPlay::Drag ? catcher.onDrag
                                                                      : catcher.onUp;
    _firstTouch = touch.Once([window = levelStartWindow](const ::UI::PointerEventData&) {
        if (auto* shown = dynamic_cast<OrvelCore::Game::UI::IUIWindow*>(window.get())) {
            shown->Hide();
        }
    });
    // The callback holds a bare this and dereferences the state, so it must be off before the
    // handler goes, and Switch must carry a non-null state.
    _switch = hub->Get<OrvelCore::Game::Misc::OVSgnl::StateMachineSignals::Switch>().On(
        [this](OrvelCore::Game::States::State* state) { SwitchTo(*state); });
}

void GameSceneStateHandler::Dispose() {
    if (_firstTouch) {
        _firstTouch->Off();
    }
    if (_switch) {
        _switch->Off();
    }
    SceneStateHandler::Dispose();
}

} // namespace GameCore
