/*
 * Runs the content controller against a real pause controller, overlay manager and panel, and
 * steps time by hand to check what happens around a download. SetUp writes a panel template and
 * the module settings, then wires the controller to its collaborators. Each test starts a
 * controller task, advances the world in small slices and looks at the panel, the journal of pause
 * and resume, and the captured log. The download itself is played by lambdas for size, progress,
 * completion and success.
 */
#include "framework/kernel/controllers/PauseController.h"
#include "framework/kernel/lifecycle/DownloadingContentController.h"
#include "framework/test_support/SettingsComposition.h"
#include "framework/ui/UiFrameworkTypes.h"
#include "framework/ui/panels/DownloadingContentOverlapPanel.h"
#include "framework/ui/transition/TransitionOverlayManager.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "platform/engine/test_support/DataFolderTest.h"
#include "platform/log/Log.h"
#include "platform/ui/serialization/UiTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using OrvelCore::Game::Controllers::DownloadingContentController;
using OrvelCore::Game::UI::DownloadingContentOverlapPanel;
using OrvelCore::Game::UI::TransitionOverlayManager;
using ::testing::ElementsAre;

// The content controller over a pause controller and an overlay manager whose upper container the
// module's panel goes into; the settings name a small panel template.
class DownloadingContentTest
    : public FrameworkTesting::SettingsComposition<EngineTesting::TemporaryFolderTest> {
protected:
    DownloadingContentTest()
        : SettingsComposition("ov-downloading") {}

    void SetUp() override {
        SettingsComposition::SetUp();
        StartComposition(base);
        ::UI::RegisterUiTypes();
        OrvelCore::Game::UI::RegisterUiFrameworkTypes();
        // The template is saved inactive, so an active panel in a test proves that the controller
        // switched it on. The ref 2 in the panel's fields points at the Text with id 2 in the
        // Message child, so the two numbers must stay equal.
        Write("UI/Panel", R"({"object": {"name": "Panel", "active": false, "components": [
            {"type": "RectTransform"}, {"type": "DownloadingContentOverlapPanel", "fields": {"_txtMessage": {"ref": 2}}}],
            "children": [{"name": "Message", "components": [{"type": "RectTransform"}, {"type": "Text", "id": 2}]}]}})");
        WriteModules({{"_downloadingContent", "DownloadingContentGCSModule",
                       R"({"overlapPanelTemplate": "UI/Panel"})"}});
        Engine::SceneObject* managerObject = Engine::SceneObject::Create("TransitionOverlayManager");
        manager = managerObject->AddComponent<TransitionOverlayManager>();
        above = Engine::SceneObject::Create("Above", managerObject->transform());
        manager->_aboveContainer = Engine::Ref<Engine::Transform>(above->transform());
        // The controller gets its collaborators by plain assignment here, with no container
        // involved, so both must be set before a test calls it.
        controller.pauseController = &pause;
        controller.transitionOverlayManager = manager;
        // Both signals write to one list, which lets a test check their order as well as their
        // number.
        pause.onPause.On([this] { journal.push_back("pause"); });
        pause.onResume.On([this] { journal.push_back("resume"); });
    }
    void TearDown() override {
        pause.Dispose();
        // The time scale is static and outlives the fixture, so it is put back to 1 here for the
        // next test even when this one ended while paused.
        Engine::Time::SetTimeScale(1.0f);
        EndComposition(world);
        SettingsComposition::TearDown();
    }

    // Looks the panel up again on each call through the first child of the upper container. It
    // gives null while the container is empty, which is how a test tells that no panel was made.
    DownloadingContentOverlapPanel* panel() const {
        return above->transform()->childCount() > 0 ? above->transform()
                                                          ->GetChild(0)
                                                          ->sceneObject()
                                                          ->GetComponent<DownloadingContentOverlapPanel>()
                                                    : nullptr;
    }

    Engine::World world;
    OrvelCore::Game::Controllers::PauseController pause;
    DownloadingContentController controller;
    TransitionOverlayManager* manager = nullptr;
    Engine::SceneObject* above = nullptr;
    std::vector<std::string> journal;
    Log::Capture log;
};

// A download already done when the loop starts: the panel above the overlay is shown, hidden 200 ms
// later and destroyed, the game paused and resumed once.
TEST_F(DownloadingContentTest, ADownloadAlreadyDoneShowsThePanelOnceWhilePaused) {
    // The lambdas give, in order, the size in bytes, the progress from 0 to 1, whether the
    // download has ended and whether it succeeded. The size comes out in units of 1048576 bytes:
    // 52428800 / 1048576 = 50.
    Engine::Task<> run = controller.RunDownloading([] { return std::int64_t{52428800}; }, [] { return 1.0f; },
                                                   [] { return true; }, [] { return true; });
    DownloadingContentOverlapPanel* shown = panel();
    ASSERT_NE(shown, nullptr);
    // The raw pointer would dangle once the panel is destroyed. The Ref compares equal to null
    // from then on, so it can be tested after the fade out.
    const Engine::Ref<DownloadingContentOverlapPanel> alive(shown);
    EXPECT_TRUE(shown->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(shown->sizeMb(), 50.0f);
    EXPECT_TRUE(shown->isPlayingMessageColor());
    EXPECT_THAT(journal, ElementsAre("pause"));
    // The three slices add up to 1.0 s. The task is still open after 0.4 s, the panel still exists
    // after 0.6 s, and both are gone by the end.
    world.RunFor(0.4f); // the fade in, on real time though paused
    EXPECT_FALSE(run.isCompleted());
    world.RunFor(0.2f); // the 200 ms before hiding
    EXPECT_TRUE(alive != nullptr);
    world.RunFor(0.4f); // the fade out
    EXPECT_TRUE(run.isCompleted());
    EXPECT_TRUE(alive == nullptr);
    EXPECT_THAT(journal, ElementsAre("pause", "resume"));
    EXPECT_FALSE(log.Contains(Log::Level::Error, "Downloading content failed."));
}

TEST_F(DownloadingContentTest, TheProgressStopsTheNoInternetPulseAboveFivePercentAndAFailureIsLogged) {
    float progress = 0.0f;
    bool done = false;
    // The progress and done lambdas capture by reference, so the test steers the running task by
    // changing its locals between slices. These locals are declared before the task and so outlive
    // it.
    Engine::Task<> run =
        controller.RunDownloading([] { return std::int64_t{1048576}; }, [&] { return progress; },
                                  [&] { return done; }, [] { return false; });
    DownloadingContentOverlapPanel* shown = panel();
    ASSERT_NE(shown, nullptr);
    world.RunFor(0.5f);
    EXPECT_TRUE(shown->isPlayingMessageColor());
    // The limit is strict: 0.05 keeps the message pulsing and 0.06 stops it.
    progress = 0.05f;
    world.RunFor(0.1f);
    EXPECT_TRUE(shown->isPlayingMessageColor()); // not above 5 % yet
    progress = 0.06f;
    world.RunFor(0.1f);
    EXPECT_FALSE(shown->isPlayingMessageColor());
    // The pulse follows the current progress and is not switched off for good, so falling back to
    // 0 starts it again.
    progress = 0.0f; // the download starts over
    world.RunFor(0.1f);
    EXPECT_TRUE(shown->isPlayingMessageColor());
    // The download ends with success reading false. The error is logged, yet the task still
    // completes and the game is still resumed, so a failure does not leave it paused.
    done = true;
    world.RunFor(1.0f);
    EXPECT_TRUE(run.isCompleted());
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Downloading content failed."));
    EXPECT_THAT(journal, ElementsAre("pause", "resume"));
}

// With no catalogs to update the check ends after its two log lines. The empty journal shows that
// the game was not paused either.
TEST_F(DownloadingContentTest, ACheckWithNothingToUpdateFinishesWithoutThePanel) {
    Engine::Task<> check = controller.CheckForUpdates();
    world.RunFor(0.1f);
    EXPECT_TRUE(check.isCompleted());
    EXPECT_TRUE(log.Contains(Log::Level::Info, "Check for updates."));
    EXPECT_TRUE(log.Contains(Log::Level::Info, "No catalogs to update."));
    EXPECT_EQ(panel(), nullptr);
    EXPECT_TRUE(journal.empty());
}

} // namespace
