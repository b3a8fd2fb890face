/*
 * Drives the scene's states from hub signals. Initialize adds one subscription per trigger, each
 * callback sets the state that its signal stands for, and Dispose removes them all.
 */
#include "GameCore/states/GameSceneStateMachine.h"

#include "foundation/declarations/OVSgnl.h"
#include "foundation/ui/IUIWindow.h"
#include "framework/levels_economy/levels/Level.h"
#include "idle_arcade/declarations/IASgnl.h"
#include "platform/log/Log.h"

namespace GameCore {

namespace {
using OrvelCore::Game::Misc::OVSgnl::IUIWindowSignals::HideStart;
using OrvelCore::Game::Misc::OVSgnl::IUIWindowSignals::ShowStart;
using OrvelCore::Game::Misc::OVSgnl::ReviveSignals::Apply;
using OrvelCore::Game::UI::ILevelEndWindow;
using OrvelCore::Game::UI::ILevelStartWindow;
using OrvelCore::Game::UI::IUIWindow;
namespace MiniGameSignals = OrvelSDK::Modules::IdleArcade::IASgnl::MiniGameSignals;
using OrvelSDK::Modules::IdleArcade::MiniGames::MiniGameView;
} // namespace

void GameSceneStateMachine::Initialize() {
    Log::Info("GameSceneStateMachine Initialize");
    auto startPlay = hub->Get<HideStart>().On([this](IUIWindow* window) {
        // The signal carries a general window, so hides of other kinds are ignored here.
        if (dynamic_cast<ILevelStartWindow*>(window) == nullptr) {
            return;
        }
        // Play starts even when there is no level to start.
        if (auto* current = level.get()) {
            current->Play();
        }
        SetState<GameStates::Play>();
    });
    // The condition looks at the state, not at the number of hides: another window's hide does not
    // use the subscription up, while Play reached through Apply or Stop also meets it.
    startPlay->OffWhen([this] { return dynamic_cast<GameStates::Play*>(state()) != nullptr; });
    _subscriptions.push_back(startPlay);
    _subscriptions.push_back(hub->Get<Apply>().On([this] { SetState<GameStates::Play>(); }));
    _subscriptions.push_back(
        hub->Get<MiniGameSignals::Play>().On([this](MiniGameView*) { SetState<GameStates::MiniGame>(); }));
    _subscriptions.push_back(
        hub->Get<MiniGameSignals::Stop>().On([this](MiniGameView*) { SetState<GameStates::Play>(); }));
    _subscriptions.push_back(hub->Get<ShowStart>().On([this](IUIWindow* window) {
        if (dynamic_cast<ILevelEndWindow*>(window) != nullptr) {
            SetState<GameStates::End>();
        }
    }));
    // Comes last so that a signal raised while the first state is entered already finds its
    // trigger.
    Base::Initialize();
}

void GameSceneStateMachine::Dispose() {
    // The callbacks hold a bare this and must not outlive the machine.
    for (const auto& subscription : _subscriptions) {
        subscription->Off();
    }
    _subscriptions.clear();
}

} // namespace GameCore
