/*
 * Drives the download panel on its own, with the types registered and the template loaded but
 * without starting the whole game. The fixture sets the time scale to zero, and the tests then
 * advance the world by fixed amounts and read the text, slider, colour and alpha. A tween that
 * followed scaled time would stand still under these conditions, so any movement seen here comes
 * from real time.
 */
#include "GameCore/startup/GameStartUp.h"
#include "framework/ui/panels/DownloadingContentOverlapPanel.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "platform/tween/Runner.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/text/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using OrvelCore::Game::UI::DownloadingContentOverlapPanel;

// The game's download panel from its template, paused as it always is while shown.
class DownloadingContentPanelTest : public ::testing::Test {
protected:
    DownloadingContentPanelTest() {
        GameCore::RegisterTypes();
        Engine::Assets::SetRoot(GameCore::AuthoredDataFolder());
        Engine::Resources::SetRoot({});
        Engine::Template* source =
            Engine::Assets::Load<Engine::Template>("UI/Windows/DownloadingContentOverlapPanel").get();
        // A constructor cannot use the ASSERT macros, so a failed load just leaves the panel null
        // and each test asserts on it first.
        if (source != nullptr) {
            panel = Engine::TemplateOf<DownloadingContentOverlapPanel>(source).Instantiate(nullptr);
        }
        Engine::Time::SetTimeScale(0.0f);
    }
    ~DownloadingContentPanelTest() override {
        // The time scale is shared by the whole process; left at zero it would freeze the scaled
        // time of later tests.
        Engine::Time::SetTimeScale(1.0f);
        world.Shutdown();
        Tween::Runner::shared().KillAll();
        Engine::Assets::UnloadAll();
        Engine::Assets::SetRoot({});
    }

    Engine::World world;
    DownloadingContentOverlapPanel* panel = nullptr;
};

TEST_F(DownloadingContentPanelTest, TheSizeReadsInMegabytesWithTwoDecimals) {
    ASSERT_NE(panel, nullptr);
    panel->Init();
    // 52428800 is 50 x 1024 x 1024 bytes, which reads as 50.00, and a progress of 0.5 makes the
    // loaded part 25.00. With false the slider takes its value at once, so no frame is run before
    // the check.
    panel->SetSize(52428800);
    panel->SetProgress(0.5f, false);
    EXPECT_EQ(panel->_txtSize->text(), "25.00/50.00Mb");
    EXPECT_FLOAT_EQ(panel->_sliderProgress->value(), 0.5f);
    // SizeText takes megabytes. 0.006 rounds up to 0.01, 999.994 rounds down to 999.99 and gets no
    // separator, and commas appear from one thousand on.
    const std::pair<std::pair<float, float>, const char*> texts[] = {
        {{0.0f, 0.0f}, "0.00/0.00Mb"},
        {{0.006f, 1.0f}, "0.01/1.00Mb"},
        {{999.994f, 1234.5f}, "999.99/1,234.50Mb"},
        {{1234567.0f, 1234567.0f}, "1,234,567.00/1,234,567.00Mb"}};
    for (const auto& [sizes, text] : texts) {
        EXPECT_EQ(DownloadingContentOverlapPanel::SizeText(sizes.first, sizes.second), text);
    }
}

TEST_F(DownloadingContentPanelTest, InitHidesAndResetsAndTheBarMovesOnRealTime) {
    ASSERT_NE(panel, nullptr);
    // Changed beforehand, so that the check after Init shows the text being put back and not
    // merely left alone.
    panel->_txtMessage->SetText("something else");
    panel->Init();
    EXPECT_EQ(panel->canvasGroup()->alpha, 0.0f);
    EXPECT_EQ(panel->_sliderProgress->value(), 0.0f);
    EXPECT_EQ(panel->_txtMessage->text(), "Make sure you have internet connection.");
    panel->SetProgress(0.8f, true);
    world.RunFor(0.1f);
    EXPECT_GT(panel->_sliderProgress->value(), 0.0f);
    EXPECT_LT(panel->_sliderProgress->value(), 0.8f);
    // A new progress replaces the one under way.
    panel->SetProgress(0.3f, true);
    // Had the tween towards 0.8 gone on beside the new one, the two would pull the slider apart
    // and it would not rest at 0.3.
    world.RunFor(0.25f);
    EXPECT_FLOAT_EQ(panel->_sliderProgress->value(), 0.3f);
}

// Asked for on every frame, the pulse stays one steady yoyo of 0.5 s a half-cycle; stopped, the hint
// has its colour back.
TEST_F(DownloadingContentPanelTest, TheNoInternetPulseAskedEveryFrameStaysOneSteadyPulse) {
    ASSERT_NE(panel, nullptr);
    panel->Init();
    const Engine::Color normal = panel->_txtMessage->color();
    const Engine::Color alarm = panel->_noInternetMessageColor;
    // Sum of the differences in red, green and blue, from 0 to 3; alpha is left out.
    auto distance = [](const Engine::Color& a, const Engine::Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    for (int frame = 0; frame < 30; ++frame) { // half a cycle
        // 30 frames of 1/60 s make the 0.5 s half-cycle. If each call started the pulse afresh,
        // the colour would stay near normal and never reach the alarm colour.
        panel->PlayMessageColorNoInternet();
        world.Step(1.0f / 60.0f);
    }
    EXPECT_LT(distance(panel->_txtMessage->color(), alarm), 0.05f);
    for (int frame = 0; frame < 30; ++frame) { // and back
        panel->PlayMessageColorNoInternet();
        world.Step(1.0f / 60.0f);
    }
    EXPECT_LT(distance(panel->_txtMessage->color(), normal), 0.05f);
    panel->PlayMessageColorNoInternet();
    // A quarter of a second stops the pulse between its two colours, so the exact match afterwards
    // can only come from the colour being restored.
    world.RunFor(0.25f);
    panel->StopMessageColorNoInternet();
    EXPECT_EQ(panel->_txtMessage->color(), normal);
    EXPECT_FALSE(panel->isPlayingMessageColor());
    // Run on after the stop to show that no tween is left writing to the colour.
    world.RunFor(0.5f);
    EXPECT_EQ(panel->_txtMessage->color(), normal);
}

TEST_F(DownloadingContentPanelTest, ShowAndHideFadeOnRealTimeAndCompleteWhenTheFadeEnds) {
    ASSERT_NE(panel, nullptr);
    panel->Init();
    Engine::Task<> shown = panel->Show();
    EXPECT_TRUE(panel->sceneObject()->activeSelf());
    // Unfinished at 0.25 s and complete at 0.35 s, which puts the length of the fade between the
    // two.
    world.RunFor(0.25f);
    EXPECT_FALSE(shown.isCompleted());
    world.RunFor(0.1f);
    EXPECT_TRUE(shown.isCompleted());
    EXPECT_FLOAT_EQ(panel->canvasGroup()->alpha, 1.0f);
    Engine::Task<> hidden = panel->Hide();
    // The object is switched off by the time the fade out is over, whereas Show switches it on
    // before the fade begins.
    world.RunFor(0.35f);
    EXPECT_TRUE(hidden.isCompleted());
    EXPECT_EQ(panel->canvasGroup()->alpha, 0.0f);
    EXPECT_FALSE(panel->sceneObject()->activeSelf());
}

} // namespace
