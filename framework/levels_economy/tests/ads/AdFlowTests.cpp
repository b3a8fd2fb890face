/*
 * Drives whole ad flows on simulated time and checks that a break or rewarded video closes once,
 * releases the game pause and leaves nothing running. The first fixture wires the ad units without
 * a scene, so breaks run with no overlay screen; the second builds a game scene in which the break
 * also owns an authored screen. A test queues the SDK's outcome, starts the flow through TryRun,
 * subscribes to the returned result, then advances the world past the hold, the show, the delayed
 * resume and the restore. The outcome has to be queued before the show begins, and an SDK restart
 * drops the loaded ad, so time must run before the next one is available.
 */
#include "framework/levels_economy/tests/ads/AdsFixture.h"

#include "foundation/cameras/CameraReferenceTypes.h"
#include "foundation/cameras/MainCameraRef.h"
#include "foundation/event_catchers/EventCatcherTypes.h"
#include "framework/kernel/config/VirtualCameraIdDataConfig.h"
#include "framework/kernel/controllers/OverlayScreenController.h"
#include "framework/kernel/installers/OrvelCoreProjectInstaller.h"
#include "framework/levels_economy/cameras/VirtualCameraLink.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/levels_economy/levels/LevelInstaller.h"
#include "framework/levels_economy/levels/LevelManager.h"
#include "framework/levels_economy/levels/LevelTypes.h"
#include "framework/levels_economy/tests/LevelsFixture.h"
#include "framework/ui/UiFrameworkTypes.h"
#include "framework/ui/overlays/ProgressOverlayScreen.h"
#include "platform/camera_rig/CameraBrain.h"
#include "platform/camera_rig/FramingBody.h"
#include "platform/camera_rig/NoiseStage.h"
#include "platform/camera_rig/VirtualCamera.h"
#include "platform/di/ProjectContext.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/serialization/UiTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using OrvelCore::Game::Ads::InterstitialExecutor;
using OrvelCore::Game::Installers::ProjectContext::OrvelCoreProjectInstaller;
using QuillonSdk::AdEvent;
using QuillonSdk::InterstitialOutcome;
using QuillonSdk::RewardedOutcome;
namespace Views = OrvelCore::Game::UI;

// The game's authored file at the path below the source tree.
std::string ReadSource(const std::string& path) {
    // A file that cannot be opened gives an empty string here rather than an exception, so a wrong
    // path shows up later, when the asset written from it is used.
    std::ifstream file(LevelsTest::SourceFolder() / path);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// Runs the flows without a game scene. The module fields written here name no break screen, so a
// break needs no overlay controller and can start with no scene loaded.
class AdFlowTest : public EconomyTests::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // No cooldown before the first interstitial; a hold of 2 s and a restore of 1 s.
        WriteAdModules(R"({"cooldown": {"_commonValue": 30}})");
        Compose();
        // A null level is accepted. The break's delayed calls are then keyed by the interstitial
        // unit itself, which is why a test below can end the hold by killing the unit's tweens.
        ads.OnLevelRun(nullptr);
        Ready();
    }
};

enum class Kind { Break, Video };

// One row of the flow table. The kind decides which of the two outcomes is read; the other is left
// value-initialised and has no effect.
struct FlowCase {
    const char* name;
    Kind kind;
    InterstitialOutcome interstitial;
    RewardedOutcome video;
    float runFor;    // after the start
    bool isEarn;     // videos
    float nextRunIn; // seconds from the end of the flow until an interstitial may run (-1: unchanged)
};

// The expected waits follow from when the cooldown starts. With a normal close, 2 s of hold and 1
// s of show put the close at 3 s; after 6 s, 3 s of the 30 s cooldown are gone and 27 remain. A
// failed show ends at 2 s, so 4 s are gone and 26 remain. Without a close the runner ends the show
// 5 s after it began, at 7 s, so a 10 s run again leaves 27.
TEST_F(AdFlowTest, EveryFlowEndsWithOneCloseThePauseReleasedAndNothingRunning) {
    const FlowCase cases[] = {
        {"break, ad closed", Kind::Break, InterstitialOutcome::Close, {}, 6.0f, false, 27.0f},
        {"break, show failed", Kind::Break, InterstitialOutcome::ShowFail, {}, 6.0f, false, 26.0f},
        {"break, no close from the SDK", Kind::Break, InterstitialOutcome::NoClose, {}, 10.0f, false, 27.0f},
        {"video rewarded", Kind::Video, {}, RewardedOutcome::Reward, 3.0f, true, 118.0f},
        {"video skipped", Kind::Video, {}, RewardedOutcome::Skip, 3.0f, false, -1.0f},
        {"video failed", Kind::Video, {}, RewardedOutcome::ShowFail, 3.0f, false, -1.0f},
        {"video failed then closed", Kind::Video, {}, RewardedOutcome::ShowFailThenClose, 3.0f, false, -1.0f},
        {"video without close", Kind::Video, {}, RewardedOutcome::NoClose, 7.0f, false, -1.0f},
    };
    // The rows share one set of ad units, so each flow must leave them ready for the next; a pause
    // or break left behind by one row would spoil the rows after it.
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        world.RunFor(1.0f); // the previous flow's ads reloaded
        int closes = 0;
        bool earned = false;
        // An absolute timestamp, not a remaining time, so it can be compared exactly after the
        // flow: passing time does not move it, only a newly started cooldown would.
        float nextBefore = interstitialUnit.nextRunAvailableTimestamp();
        if (c.kind == Kind::Break) {
            Sdk().QueueInterstitialOutcome(c.interstitial);
            // Forced, because the cooldown left by the preceding row would otherwise refuse the
            // run.
            auto* result = interstitialUnit.TryRun("Flow", true);
            ASSERT_NE(result, nullptr);
            result->onClose.On([&closes] { ++closes; });
            // TryRun is called on the unit directly, with no executor around it, so the test plays
            // the executor's part: it raises the shared flag itself and lowers it from the close.
            // The check after the run therefore also proves that the close was delivered.
            result->onClose.On([] { InterstitialExecutor::isAnyRunning = false; });
            InterstitialExecutor::isAnyRunning = true;
            EXPECT_TRUE(pause.paused());
            EXPECT_TRUE(interstitialUnit.inBreak());
        } else {
            Sdk().QueueRewardedOutcome(c.video, 2);
            auto* result = rvRunner.TryRun("Flow");
            ASSERT_NE(result, nullptr);
            // The reward flag is read while the close is being raised, so the reward must be
            // settled by then, and the test does not touch the result once the flow is over.
            result->onClose.On([&closes, &earned, result] {
                ++closes;
                earned = result->isEarn;
            });
        }
        // The run covers the longest path of the row: a video without its close needs the runner's
        // 5 s limit, hence 7 s, while the other videos end within 3 s.
        world.RunFor(c.runFor);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(earned, c.isEarn);
        EXPECT_FALSE(pause.paused());
        EXPECT_FALSE(interstitialUnit.inBreak());
        EXPECT_FALSE(InterstitialExecutor::isAnyRunning);
        // A rewarded video closes after about 1 s of the 3 s run, so 118 s left means a 120 s wait
        // counted from the reward. The 0.3 s tolerance absorbs the frame steps. Videos without a
        // reward must leave the timestamp exactly as it was.
        if (c.nextRunIn >= 0.0f) {
            EXPECT_NEAR(interstitialUnit.GetTimeToRun(), c.nextRunIn, 0.3f);
        } else {
            EXPECT_EQ(interstitialUnit.nextRunAvailableTimestamp(), nextBefore) << "a video without reward";
        }
        world.RunFor(10.0f);
        EXPECT_EQ(closes, 1) << "never a second close";
    }
}

// Timeline from the start: the hold ends at 2 s, the ad closes at about 3 s, the pause is released
// at about 3.2 s and the restore ends at about 4 s. The checks fall at 1.9, 2.1, 3.1, 3.35 and
// 4.35 s, on either side of those moments.
TEST_F(AdFlowTest, TheGameStaysPausedThroughHoldAndShowAndResumes200MsAfterTheClose) {
    Sdk().QueueInterstitialOutcome(InterstitialOutcome::Close);
    ASSERT_NE(interstitialUnit.TryRun("Flow", true), nullptr);
    world.RunFor(1.9f);
    EXPECT_EQ(Sdk().RecordsNamed("ShowInterstitial").size(), 0u) << "still holding";
    world.RunFor(0.2f);
    EXPECT_EQ(Sdk().RecordsNamed("ShowInterstitial").size(), 1u);
    EXPECT_TRUE(pause.paused());
    world.RunFor(1.0f); // the SDK closes
    // Only about 0.1 s of the 0.2 s delay has passed here, so the resume is scheduled but not yet
    // carried out.
    EXPECT_TRUE(interstitialUnit.resumePending());
    world.RunFor(0.25f);
    EXPECT_FALSE(pause.paused()) << "200 ms after the close";
    EXPECT_TRUE(interstitialUnit.inBreak()) << "restoring";
    world.RunFor(1.0f);
    EXPECT_FALSE(interstitialUnit.inBreak());
}

// Two ways for a break to end without showing an ad. Both must still raise the close, since
// whoever started the break waits for it, and both must release the pause.
TEST_F(AdFlowTest, ABreakWithoutAnAdAfterTheHoldOrWhoseDelayedCallIsKilledEnds) {
    // The ad goes between the break's start and the end of the hold.
    Sdk().QueueInterstitialOutcome(InterstitialOutcome::Close);
    auto* result = interstitialUnit.TryRun("Flow", true);
    ASSERT_NE(result, nullptr);
    int closes = 0;
    result->onClose.On([&closes] { ++closes; });
    // A copy, so that the fixture's own settings stay usable for the restart further down. A load
    // time of 1000 s outlasts the whole test.
    QuillonSdk::SdkSettings never = sdkSettings;
    never.loadTime = 1000.0;
    Sdk().Restart(never); // nothing loaded any more
    Sdk().Raise(AdEvent::Initialized);
    // The hold ends at 2 s and finds no ad. By 2.1 s the pause is already released and the break
    // over, so this path goes through neither the 200 ms resume delay nor the 1 s restore.
    world.RunFor(2.1f);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(pause.paused());
    EXPECT_FALSE(interstitialUnit.inBreak());

    // The scene's end kills the break's delayed call during the hold.
    Sdk().Restart(sdkSettings);
    // Gives the restarted SDK time to initialise and load an ad; without it the next TryRun would
    // return null.
    world.RunFor(0.6f);
    result = interstitialUnit.TryRun("Flow", true);
    ASSERT_NE(result, nullptr);
    closes = 0;
    result->onClose.On([&closes] { ++closes; });
    world.RunFor(0.5f);
    // The close is checked with no time advanced in between, so killing the delayed call must
    // itself end the break. The 5 s run afterwards shows that the hold's end does not arrive later
    // and close it again.
    Tween::Kill(&interstitialUnit);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(pause.paused());
    world.RunFor(5.0f);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Sdk().RecordsNamed("ShowInterstitial").size(), 0u);
}

TEST_F(AdFlowTest, ARunAskedForDuringABreakIsRefusedEvenForced) {
    ASSERT_NE(interstitialUnit.TryRun("Flow", true), nullptr);
    // Capturing starts after the first run, so the single warning counted belongs to the refused
    // one.
    Log::Capture log;
    EXPECT_EQ(interstitialUnit.TryRun("CheatPanelForce", true), nullptr);
    EXPECT_EQ(log.Count(Log::Level::Warning), 1u);
}

// Each step removes the reason for the preceding refusal and meets the next: first the cooldown,
// which forcing skips, then a pause by name, which forcing does not skip, then the missing ad.
TEST_F(AdFlowTest, RefusalsComeInTheirOrderWithTheirMessages) {
    Log::Capture log;
    EXPECT_EQ(interstitialUnit.TryRun("Flow"), nullptr);
    EXPECT_TRUE(log.Contains(Log::Level::Info, "Isn't the time to run interstitial. Time to next run "));
    interstitialUnit.Pause("Tutorial");
    EXPECT_EQ(interstitialUnit.TryRun("Flow", true), nullptr);
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "Interstitial Ad is paused"));
    interstitialUnit.Unpause("Tutorial");
    // The restart drops the loaded ad, and no time runs before the next call, so nothing can have
    // loaded again.
    Sdk().Restart(sdkSettings);
    EXPECT_EQ(interstitialUnit.TryRun("Flow", true), nullptr) << "forced, but nothing loaded";
    EXPECT_TRUE(log.Contains(Log::Level::Info, "Interstitial ad not loaded"));
}

// The resume asked for at 0 s is due at 0.2 s, and the second pause request comes at 0.1 s. Had
// the pending resume survived, the game would be running when checked at 0.6 s.
TEST_F(AdFlowTest, APauseRequestCancelsTheUnitsPendingResume) {
    rvUnit.RequestGamePause();
    rvUnit.RequestGameResume();
    world.RunFor(0.1f);
    rvUnit.RequestGamePause();
    world.RunFor(0.5f);
    EXPECT_TRUE(pause.paused());
}

TEST_F(AdFlowTest, ARewardDelaysTheNextInterstitialByItsOwnCooldownOnceHoweverManyLevelsRan) {
    // Written after the units are composed, so the new 90 s must be picked up from a later level
    // run or when the reward comes, not fixed at construction.
    WriteAdModules(R"({"cooldown": {"_commonValue": 30}, "cooldownAfterRv": {"_commonValue": 90}})");
    // With the run made in SetUp this makes four level runs. If each run subscribed to the reward
    // again, the handler count at the end would grow with them.
    for (int run = 0; run < 3; ++run) {
        ads.OnLevelRun(nullptr);
    }
    int earns = 0;
    const auto counted = rvRunner.onEarn.On([&earns](int) { ++earns; });
    Sdk().QueueRewardedOutcome(RewardedOutcome::Reward, 1);
    ASSERT_NE(rvRunner.TryRun("Flow"), nullptr);
    // The video takes 1 s, so about 0.2 s of the 90 s wait is gone when it is checked, which is
    // within the tolerance.
    world.RunFor(1.2f);
    EXPECT_EQ(earns, 1);
    EXPECT_NEAR(interstitialUnit.GetTimeToRun(), 90.0f, 0.3f);
    // The unit, the result's forwarding and this test's counter.
    EXPECT_EQ(rvRunner.onEarn.count(), 3);
}

TEST_F(AdFlowTest, TheTimeToNextRunIsShownRoundedAwayFromZero) {
    world.RunFor(0.5f); // 29.5 s left, about
    Log::Capture log;
    // Refused because of the cooldown; the call is made only for its message.
    interstitialUnit.TryRun("Flow");
    const float left = interstitialUnit.GetTimeToRun();
    // Built from the time read right after the refusal, with no frame in between, so the test need
    // not know on which side of 29.5 the value falls. For 29.5 std::round gives 30, where dropping
    // the fraction would give 29.
    const std::string expected =
        "Time to next run " + std::to_string(static_cast<long long>(std::round(left)));
    EXPECT_TRUE(log.Contains(Log::Level::Info, expected)) << left;
}

// The ad break in a game scene: the shipped interstitial settings name the authored break screen,
// which the scene installer's overlay-screen controller makes through its window factory; the level
// placed in the scene keys the break's delayed calls.
class AdBreakScreenTest : public EconomyTests::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // The component types have to be registered before the authored UI files that use them are
        // loaded.
        UI::RegisterUiTypes();
        Views::RegisterUiFrameworkTypes();
        OrvelCore::Game::Levels::RegisterLevelTypes();
        OrvelCore::Game::Cameras::RegisterCameraReferenceTypes();
        OrvelCore::Game::Tools::EventCatcherService::RegisterEventCatcherTypes();
        WriteAdModules("{}"); // the rewarded module, beside the shipped interstitial one:
        Write("Resources/Settings/Modules/IsAdGCSModule",
              ReadSource("GameCore/Resources/Settings/Modules/IsAdGCSModule.json"));
        Write("UI/Windows/InterstitialOverlayScreen",
              ReadSource("GameCore/UI/Windows/InterstitialOverlayScreen.json"));
        Write("UI/SceneUI", ReadSource("GameCore/UI/SceneUI.json"));
        Write("UI/Joystick", ReadSource("GameCore/UI/Joystick.json"));
        mainId.id = "Main";
        // Set before composing, so that the project context has its installer by the time a scene
        // asks for it.
        Di::ProjectContext::SetSetUp([](Di::ProjectContext& project) {
            project.AddInstaller(*project.sceneObject()->AddComponent<OrvelCoreProjectInstaller>());
        });
        Compose();
        ads.OnLevelRun(nullptr);
        Ready();
    }

    // The game scene with its UI, cameras and a placed level, started as the scene's runner starts it.
    Engine::Scene& StartGameScene() {
        Engine::Scene& scene = world.CreateScene("GameScene");
        world.MarkLoaded(scene);
        world.SetActiveScene(scene);
        Di::SceneContext* context = nullptr;
        {
            // The braces bound the batch's life: it ends once the UI, the cameras and the level
            // all exist, and before the level manager starts the context.
            Engine::World::ActivationBatch batch(world);
            Engine::AssetRef<Engine::Template> ui = Engine::Assets::Load<Engine::Template>("UI/SceneUI");
            // A UI that fails to load leaves sceneUI null and is reported by the check after the
            // block, so the rest of the scene is still built.
            sceneUI = ui != nullptr ? Engine::Instantiate(*ui) : nullptr;
            Engine::SceneObject* camera = Engine::SceneObject::Create("Main Camera");
            camera->AddComponent<Engine::Camera>();
            camera->AddComponent<CameraRig::CameraBrain>();
            camera->AddComponent<OrvelCore::Game::Cameras::MainCameraRef>();
            Engine::SceneObject* vcam = Engine::SceneObject::Create("VCam Main");
            vcam->AddComponent<CameraRig::VirtualCamera>();
            vcam->AddComponent<CameraRig::FramingBody>();
            vcam->AddComponent<CameraRig::NoiseStage>();
            // Points at a member of the fixture, so the same id serves each scene a test creates.
            vcam->AddComponent<OrvelCore::Game::Cameras::VirtualCameraLink>()->_idConfig = &mainId;
            Engine::SceneObject* object = Engine::SceneObject::Create("SceneContext");
            context = object->AddComponent<Di::SceneContext>();
            // The context must not start by itself; the level manager starts it below, once the
            // scene is complete.
            context->autoRun = false;
            context->AddInstaller(*object->AddComponent<LevelsTest::TestSceneInstaller>());
            // Created under the context's object, so the level belongs to the same hierarchy as
            // the scene's installers.
            Engine::SceneObject* level = Engine::SceneObject::Create("Level", object->transform());
            level->AddComponent<OrvelCore::Game::Levels::Level>();
            level->AddComponent<OrvelCore::Game::Levels::LevelInstaller>();
        }
        EXPECT_NE(sceneUI, nullptr);
        OrvelCore::Game::Levels::LevelManager::instance().StartScene(*context);
        return scene;
    }

    // Looked up afresh on each call, and null when the UI did not load or has no such child.
    Engine::SceneObject* windowContainer() const {
        Engine::Transform* found =
            sceneUI != nullptr ? sceneUI->transform()->Find("WindowContainer") : nullptr;
        return found != nullptr ? found->sceneObject() : nullptr;
    }
    // Null when no break screen exists, which is how the tests tell that it is gone.
    static Views::InterstitialOverlayScreen* Screen() {
        return Engine::FindObjectOfType<Views::InterstitialOverlayScreen>(true);
    }
    // Uses the state in the hierarchy, so content under an inactive parent counts as hidden even
    // if it is active itself.
    static bool ContentShown(const Views::InterstitialOverlayScreen& screen) {
        return screen._content != nullptr && screen._content->activeInHierarchy();
    }

    Engine::SceneObject* sceneUI = nullptr;
    OrvelCore::Game::Configs::DataConfigs::VirtualCameraIdDataConfig mainId;
};

// Follows one break through its phases, with checks at 1.9, 2.1, 3.1 and 4.6 s from the start:
// before the ad, during it, during the restore and after everything has ended.
TEST_F(AdBreakScreenTest, TheScreenIsShownThroughTheHoldAndTheAdAndHiddenAfterTheRestoreWithOneClose) {
    StartGameScene();
    ASSERT_NE(OrvelCore::Game::Levels::LevelManager::instance().level(), nullptr);
    Log::Capture log;
    Sdk().QueueInterstitialOutcome(InterstitialOutcome::Close);
    auto* result = interstitialUnit.TryRun("Flow", true);
    ASSERT_NE(result, nullptr);
    int closes = 0;
    result->onClose.On([&closes] { ++closes; });
    // A tracking reference rather than a raw pointer: it compares equal to null once the object is
    // destroyed, so it can be checked again after each step. The screen already exists when TryRun
    // returns.
    const Engine::Ref<Views::InterstitialOverlayScreen> screen(Screen());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->sceneObject()->parent(), windowContainer());
    EXPECT_TRUE(pause.paused());

    // Shown, with its content, all through the hold, the game paused.
    world.RunFor(1.9f);
    EXPECT_TRUE(pause.paused());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->sceneObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(screen->group()->alpha, 1.0f);
    EXPECT_TRUE(ContentShown(*screen));
    EXPECT_EQ(Sdk().RecordsNamed("ShowInterstitial").size(), 0u);
    // The ad over the screen.
    world.RunFor(0.2f);
    EXPECT_EQ(Sdk().RecordsNamed("ShowInterstitial").size(), 1u);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(ContentShown(*screen));
    EXPECT_EQ(closes, 0);
    // The ad closed: the content goes, the screen stays for the restore.
    world.RunFor(1.0f);
    EXPECT_EQ(closes, 1);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(ContentShown(*screen));
    EXPECT_TRUE(screen->sceneObject()->activeInHierarchy());
    EXPECT_TRUE(interstitialUnit.inBreak());
    // Restored: the screen hidden and gone, the game running, the controller free for the next one.
    world.RunFor(1.5f);
    EXPECT_EQ(screen, nullptr);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_FALSE(interstitialUnit.inBreak());
    EXPECT_FALSE(pause.paused());
    // The controller holds one overlay screen at a time, so if it stayed busy after the break, the
    // next break would be refused.
    auto* scene = OrvelCore::Game::Levels::LevelManager::instance().sceneContext();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->container().Resolve<OrvelCore::Game::Controllers::OverlayScreenController>().busy());
    world.RunFor(10.0f);
    EXPECT_EQ(closes, 1) << "never a second close";
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
}

// The scene is removed at 0.5 s, inside the 2 s hold; at 2.5 s, while the ad is up; and at 3.5 s,
// after the close but before the restore ends at 4 s. In the last case the close has already been
// raised, so removing the scene must not raise another.
TEST_F(AdBreakScreenTest, TheLevelsSceneEndingInAnyPhaseOfTheBreakEndsItOnce) {
    const struct {
        const char* phase;
        float endsAt; // seconds after the start
        std::size_t shows;
    } cases[] = {{"hold", 0.5f, 0u}, {"ad", 2.5f, 1u}, {"restore", 3.5f, 1u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        world.RunFor(1.0f); // the previous case's ad reloaded
        // Shows are counted per case, so the records of the preceding case have to go first.
        Sdk().ClearRecords();
        Engine::Scene& scene = StartGameScene();
        Sdk().QueueInterstitialOutcome(InterstitialOutcome::Close);
        auto* result = interstitialUnit.TryRun("Flow", true);
        ASSERT_NE(result, nullptr);
        int closes = 0;
        result->onClose.On([&closes] { ++closes; });
        ASSERT_NE(Screen(), nullptr);
        world.RunFor(c.endsAt);
        world.RemoveScene(scene);
        // No time has run since the scene was removed, so the screen must go together with it
        // rather than on a later frame.
        EXPECT_EQ(Screen(), nullptr);
        world.RunFor(5.0f);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(Sdk().RecordsNamed("ShowInterstitial").size(), c.shows);
        EXPECT_FALSE(interstitialUnit.inBreak());
        EXPECT_FALSE(pause.paused());
    }
}

// A break that cannot get its screen must be refused before it takes anything: no pause, no break
// state and no ad later on.
TEST_F(AdBreakScreenTest, ABreakWhoseScreenCannotBeHadDoesNotStart) {
    using OrvelCore::Game::Controllers::OverlayScreenController;
    const struct {
        const char* name;
        bool scene;      // a game scene runs
        bool screenHeld; // another overlay screen is held, not shown yet
    } cases[] = {{"no game scene", false, false}, {"another screen held", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.scene) {
            StartGameScene();
        }
        if (c.screenHeld) {
            auto& overlays = OrvelCore::Game::Levels::LevelManager::instance()
                                 .sceneContext()
                                 ->container()
                                 .Resolve<OverlayScreenController>();
            auto screen = Engine::Assets::Load<Engine::Template>("UI/Windows/InterstitialOverlayScreen");
            // Requested but never shown. Holding the screen is enough to keep the controller busy,
            // so the break's own request fails.
            ASSERT_NE(overlays.Request<Views::InterstitialOverlayScreen>(screen.get()), nullptr);
        }
        Log::Capture log;
        EXPECT_EQ(interstitialUnit.TryRun("Flow", true), nullptr);
        EXPECT_TRUE(log.Contains(Log::Level::Warning, "no overlay screen can be had"));
        EXPECT_FALSE(pause.paused());
        EXPECT_FALSE(interstitialUnit.inBreak());
        // Longer than the 2 s hold, so a delayed show left behind by the refused run would have
        // appeared by now.
        world.RunFor(3.0f);
        EXPECT_EQ(Sdk().RecordsNamed("ShowInterstitial").size(), 0u);
    }
}

} // namespace
