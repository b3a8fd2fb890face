/*
 * Launches the game through GameRun and follows the state machine of the scene "GameScene".
 * StateOf and SceneHub find the scene context that is running and resolve the machine or the
 * signal hub from its container. One test goes from launch to the first touch, the other
 * dispatches signals into the hub and compares the recorded switches with the expected list.
 * Waiting is done with RunUntil and a limit, so a launch that hangs fails instead of blocking.
 */
#include "GameCore/states/GameSceneStateMachine.h"
#include "GameCore/test_support/GameRun.h"
#include "foundation/declarations/OVSgnl.h"
#include "foundation/signals/SignalHub.h"
#include "foundation/ui/IUIWindow.h"
#include "framework/kernel/states/State.h"
#include "framework/levels_economy/levels/LevelManager.h"
#include "framework/ui/windows/MenuWindows.h"
#include "idle_arcade/characters/MainCharacterView.h"
#include "idle_arcade/declarations/IASgnl.h"
#include "platform/di/Container.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Transform.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using GameTesting::GameRun;

// The state the game scene's machine is in, by id; empty before it has one.
std::string StateOf(GameRun& run) {
    // The scene may not be loaded yet while the launch is still under way, and that reads as no
    // state.
    Engine::Scene* game = run.scene("GameScene");
    if (game == nullptr) {
        return {};
    }
    for (Di::SceneContext* context : game->FindObjectsOfType<Di::SceneContext>(true)) {
        // Only a context that has run and not ended is asked; one before or after that is passed
        // over.
        if (!context->hasRun() || context->hasEnded()) {
            continue;
        }
        // TryResolve gives null when this context has no machine, and the search moves on to the
        // next. A machine without a state returns an empty string, just as no machine does.
        if (auto* machine = context->container().TryResolve<GameCore::GameSceneStateMachine>()) {
            return machine->state() != nullptr ? machine->state()->id() : std::string();
        }
    }
    return {};
}

// Joins the logged errors, one to a line, to be streamed into failing assertions; warnings are
// left out.
std::string Problems(const Log::Capture& log) {
    std::string all;
    for (const auto& entry : log.entries()) {
        if (entry.level == Log::Level::Error) {
            all += entry.message + "\n";
        }
    }
    return all;
}

TEST(GameLaunch, TheLoadSceneHandsOverToTheGameSceneWhereTheCastawayWaitsInTheSeaForTheFirstTouch) {
    Log::Capture log;
    GameRun run;
    ASSERT_TRUE(run.started()) << Problems(log);
    ASSERT_TRUE(run.RunUntil([&] { return run.levelStarted(); }, 600)) << Problems(log);
    EXPECT_EQ(StateOf(run), "Start");
    // The load scene fades out and goes.
    ASSERT_TRUE(run.RunUntil([&] { return run.scene(GameCore::loadSceneName) == nullptr; }, 120));

    auto* castaway = run.castaway();
    ASSERT_NE(castaway, nullptr);
    const Engine::Vector3 at = castaway->transform()->position();
    EXPECT_NEAR(at.x, 0.0f, 1e-3f);
    EXPECT_NEAR(at.y, 0.0f, 0.05f);
    EXPECT_NEAR(at.z, -1.5f, 1e-3f);

    EXPECT_TRUE(log.Contains(Log::Level::Info, "LoadGameController: Load"));
    EXPECT_TRUE(log.Contains(Log::Level::Info, "LoadGameController: Run Load"));
    EXPECT_TRUE(log.Contains(Log::Level::Info, "GameSceneStateMachine Initialize"));
    EXPECT_EQ(log.Count(Log::Level::Error), 0u) << Problems(log);

    // The first touch plays; a second changes nothing.
    run.Tap(Engine::Vector2(270.0f, 700.0f));
    // The touch need not take effect within the same frame, so up to 60 are allowed for the
    // switch.
    ASSERT_TRUE(run.RunUntil([&] { return StateOf(run) == "Play"; }, 60));
    run.Tap(Engine::Vector2(270.0f, 700.0f));
    // The condition is never true, so this simply runs 10 frames, and the result is ignored on
    // purpose.
    run.RunUntil([] { return false; }, 10);
    EXPECT_EQ(StateOf(run), "Play");
    // The machine logs this text when it is asked for the state it is already in, so its absence
    // shows that the second tap asked for no switch.
    EXPECT_FALSE(log.Contains(Log::Level::Error, "is already set."));
}

// A window of the kind that ends a level, for the signals the game's state machine hears.
class EndWindow : public OrvelCore::Game::UI::IUIWindow, public OrvelCore::Game::UI::ILevelEndWindow {
public:
    // All five events share one signal: the tests pass the window as the argument of the hub's
    // signals and dispatch nothing on the window itself.
    OrvelSignals::TheSignal<IUIWindow*>& onCreate() override { return _signal; }
    OrvelSignals::TheSignal<IUIWindow*>& onShowStart() override { return _signal; }
    OrvelSignals::TheSignal<IUIWindow*>& onShowComplete() override { return _signal; }
    OrvelSignals::TheSignal<IUIWindow*>& onHideStart() override { return _signal; }
    OrvelSignals::TheSignal<IUIWindow*>& onHideComplete() override { return _signal; }
    void Show() override {}
    void Show(float) override {}
    void Hide() override {}
    void Hide(float) override {}

private:
    OrvelSignals::TheSignal<IUIWindow*> _signal;
};

// Call it only once the game scene is loaded, since the scene is used without a check. It answers
// from the first running context, with null if that one has no hub.
OrvelSignals::SignalHub* SceneHub(GameRun& run) {
    Engine::Scene* game = run.scene("GameScene");
    for (Di::SceneContext* context : game->FindObjectsOfType<Di::SceneContext>(true)) {
        if (context->hasRun() && !context->hasEnded()) {
            return context->container().TryResolve<OrvelSignals::SignalHub>();
        }
    }
    return nullptr;
}

TEST(GameStates, SignalsOfWindowsRevivesAndMiniGamesSwitchAsTheTableSays) {
    namespace OVSgnl = OrvelCore::Game::Misc::OVSgnl;
    namespace MiniGameSignals = OrvelSDK::Modules::IdleArcade::IASgnl::MiniGameSignals;
    Log::Capture log;
    GameRun run;
    ASSERT_TRUE(run.RunUntil([&] { return run.levelStarted(); }, 600)) << Problems(log);
    OrvelSignals::SignalHub* hub = SceneHub(run);
    ASSERT_NE(hub, nullptr);
    std::vector<std::string> switches;
    // Subscribed after Start has been entered, so the list begins with the first switch the test
    // itself causes.
    hub->Get<OVSgnl::StateMachineSignals::Switch>().On(
        [&switches](OrvelCore::Game::States::State* state) { switches.push_back(state->id()); });
    EndWindow endWindow;

    // Hiding a window that is not the level-start window in Start changes nothing.
    hub->Get<OVSgnl::IUIWindowSignals::HideStart>().Dispatch(&endWindow);
    EXPECT_EQ(StateOf(run), "Start");
    // A level-end window shown twice: one switch, one error.
    hub->Get<OVSgnl::IUIWindowSignals::ShowStart>().Dispatch(&endWindow);
    hub->Get<OVSgnl::IUIWindowSignals::ShowStart>().Dispatch(&endWindow);
    // The first dispatch enters End; the second asks for End again, which logs the error and adds
    // no switch. The capture was opened before the launch, so a count of one also says the launch
    // logged no error.
    EXPECT_EQ(log.Count(Log::Level::Error), 1u) << Problems(log);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "State End is already set."));
    // A mini-game that stops while the state is End returns to Play.
    hub->Get<MiniGameSignals::Stop>().Dispatch(nullptr);
    // From Play this enters MiniGame, and the revive below leads back to Play, giving the last two
    // entries of the list.
    hub->Get<MiniGameSignals::Play>().Dispatch(nullptr);
    hub->Get<OVSgnl::ReviveSignals::Apply>().Dispatch();
    EXPECT_EQ(switches, (std::vector<std::string>{"End", "Play", "MiniGame", "Play"}));
}

} // namespace
