/*
 * Checks when each interstitial executor asks for an ad: after a time without input, at a
 * mid-level timeout, or when a finished level is left. Start writes the module fields, binds the
 * chosen executors and runs a level; the tests then advance time, send input or window signals and
 * count the shows the SDK recorded. The executors share a static flag that stops the other
 * countdowns while an ad is under way, and each level run brings a new signal hub.
 */
#include "framework/levels_economy/tests/ads/AdsFixture.h"

#include "foundation/declarations/OVSgnl.h"
#include "foundation/signals/SignalHub.h"
#include "framework/levels_economy/levels/Level.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace OrvelCore::Game::Ads;
using OrvelCore::Game::Levels::Level;
namespace OVSgnl = OrvelCore::Game::Misc::OVSgnl;

// Holds one executor of each automatic kind. Those passed to Start are wired to the unit; the
// others stay idle for that test.
class ExecutorTest : public EconomyTests::AdsFixture {
protected:
    // Interstitials every 1 s at most, without a hold; a window on screen or a click as asked.
    // The executors the installer binds for those fields.
    void Start(const std::string& fields, std::vector<InterstitialExecutor*> bound) {
        WriteAdModules(fields);
        // Must come before Compose, which copies this list into the unit; a later change would not
        // reach it.
        executors = std::move(bound);
        Compose();
        Ready();
        RunLevel();
    }
    // Stands for a scene load: a new hub replaces the old one, so signals taken from the earlier
    // hub must not be used after this call.
    void RunLevel() {
        hub = std::make_unique<OrvelSignals::SignalHub>("Scene");
        level = Engine::SceneObject::Create("Level")->AddComponent<Level>();
        level->hub = hub.get();
        ads.OnLevelRun(level);
    }
    std::size_t Shows() { return Sdk().RecordsNamed("ShowInterstitial").size(); }
    // Gives an empty string when nothing was shown, so a missing ad fails the comparison instead
    // of reading past the end of the list.
    std::string LastPlacement() {
        const auto shows = Sdk().RecordsNamed("ShowInterstitial");
        return shows.empty() ? "" : std::get<std::string>(*shows.back().Find("placementName"));
    }
    void Click() { Press(Input::MouseButton{0, true, {}}, Input::MouseButton{0, false, {}}); }
    // A frame runs between the two events so that the press is seen on its own. The release is
    // only queued and is handled when the test next advances the world.
    void Press(const Input::InputEvent& down, const Input::InputEvent& up) {
        Input::Enqueue(down);
        world.RunFrames(1);
        Input::Enqueue(up);
    }

    LevelEndInterstitialExecutor levelEnd;
    NoTouchInterstitialExecutor noTouch;
    MidLevelInterstitialTimeExecutor midLevel;
    std::unique_ptr<OrvelSignals::SignalHub> hub;
    Level* level = nullptr;
};

// A fragment without its outer braces; each test adds them together with its own fields. The short
// cooldown and the zero hold leave the executor's own timing as the thing measured.
constexpr const char* quick =
    R"("cooldown": {"_commonValue": 1}, "breakOverlayScreenHoldDuration": 0,)"
    R"( "placementNames": {"levelWin": "Win", "levelFail": "Lose", "noTouch": "Idle",)"
    R"( "midLevel": "Middle"})";

TEST_F(ExecutorTest, NoTouchWaitsForItsTimeoutWithoutInputOrWindowAndStopsAtPlay) {
    Start(std::string("{") + quick + R"(, "noTouchTimeout": {"_commonValue": 30}})", {&manual, &noTouch});
    // Five gaps of 20 s make 100 s in all, yet none reaches the 30 s timeout because each ends
    // with a click.
    for (int i = 0; i < 5; ++i) {
        world.RunFor(20.0f);
        Click();
    }
    EXPECT_EQ(Shows(), 0u) << "every click restarts the countdown";
    hub->Get<OVSgnl::IUIWindowSignals::ShowStart>().Dispatch(nullptr);
    world.RunFor(60.0f);
    EXPECT_EQ(Shows(), 0u) << "a window on screen freezes it";
    hub->Get<OVSgnl::IUIWindowSignals::HideComplete>().Dispatch(nullptr);
    // 29 s after the window has gone the countdown is still short of 30 s; 2 s later it has passed
    // it.
    world.RunFor(29.0f);
    EXPECT_EQ(Shows(), 0u);
    world.RunFor(2.0f);
    EXPECT_EQ(Shows(), 1u);
    EXPECT_EQ(LastPlacement(), "Idle");

    world.RunFor(5.0f);
    level->Play();
    EXPECT_FALSE(noTouch.running());
    world.RunFor(60.0f);
    EXPECT_EQ(Shows(), 1u);
}

TEST_F(ExecutorTest, ATouchOrAKeyRestartsTheNoTouchCountdownAsAClickDoes) {
    Start(std::string("{") + quick + R"(, "noTouchTimeout": {"_commonValue": 30}})", {&manual, &noTouch});
    // Each pair is a press and its release. The presses come 20 s apart, so if one kind did not
    // restart the countdown, an ad would show before the loop ends.
    const std::pair<Input::InputEvent, Input::InputEvent> presses[] = {
        {Input::FingerDown{4, {10, 10}}, Input::FingerUp{4, {10, 10}}},
        {Input::Key{Input::KeyCode::Space, true}, Input::Key{Input::KeyCode::Space, false}},
        {Input::FingerDown{5, {20, 20}}, Input::FingerUp{5, {20, 20}}},
    };
    for (const auto& [down, up] : presses) {
        world.RunFor(20.0f);
        Press(down, up);
    }
    EXPECT_EQ(Shows(), 0u) << "every press restarts the countdown";
    world.RunFor(31.0f);
    EXPECT_EQ(Shows(), 1u);
}

TEST_F(ExecutorTest, AWindowUpWhenTheSceneEndedDoesNotBlockTheNextLevel) {
    Start(std::string("{") + quick + R"(, "noTouchTimeout": {"_commonValue": 30}})", {&manual, &noTouch});
    hub->Get<OVSgnl::IUIWindowSignals::ShowStart>().Dispatch(nullptr);
    EXPECT_TRUE(noTouch.isAnyWindowOnScreen());
    RunLevel(); // the scene reloads with the window still up: its hide never comes
    EXPECT_FALSE(noTouch.isAnyWindowOnScreen());
    world.RunFor(31.0f);
    EXPECT_EQ(Shows(), 1u);
}

// The countdown ends at 20 s but the cooldown only at 60 s. The checks at 20.5, 59 and 60.5 s show
// that the request is kept and served when the cooldown ends, not dropped or restarted.
TEST_F(ExecutorTest, AMidLevelCountdownEndingBeforeTheCooldownWaitsForIt) {
    Start(R"({"cooldown": {"_commonValue": 60}, "breakOverlayScreenHoldDuration": 0,
              "midLevel": {"timeout": {"_commonValue": 20}}})",
          {&manual, &midLevel});
    Log::Capture log;
    world.RunFor(20.5f);
    EXPECT_TRUE(log.Contains("Not enough time has passed between interstitials"));
    EXPECT_EQ(Shows(), 0u);
    world.RunFor(38.5f);
    EXPECT_EQ(Shows(), 0u);
    world.RunFor(1.5f);
    EXPECT_EQ(Shows(), 1u) << "about 40 s later";
}

TEST_F(ExecutorTest, AnUnloadedAdIsTriedAgainEverySecond) {
    Start(std::string("{") + quick + R"(, "midLevel": {"timeout": {"_commonValue": 5}}})",
          {&manual, &midLevel});
    // A copy with a load time beyond the test's length, so each attempt finds no ad.
    QuillonSdk::SdkSettings never = sdkSettings;
    never.loadTime = 1000.0;
    never.initializeDelay = 0.0;
    Sdk().Restart(never);
    Log::Capture log;
    world.RunFor(8.5f);
    std::size_t notLoaded = 0;
    for (const Log::Entry& entry : log.entries()) {
        // Compares the whole message, markup included, so only this executor's own lines are
        // counted: the 5 s timeout and its retries at 6, 7 and 8 s fit into the 8.5 s run.
        notLoaded += entry.message == "<color=#FFE04B>[MidLevelInterstitial]</color> Is not loaded" ? 1 : 0;
    }
    EXPECT_EQ(notLoaded, 4u) << "at 5, 6, 7 and 8 s";
}

TEST_F(ExecutorTest, AtLevelSwitchAWonLevelShowsTheWinPlacementAndAnUnfinishedRestartNothing) {
    Start(std::string("{") + quick + R"(, "levelEndAppearance": {"_commonValue": "AtLevelSwitch"}})",
          {&manual, &levelEnd});
    // Longer than the 1 s cooldown, so the missing show is due to the unfinished level and not to
    // the time limit.
    world.RunFor(2.0f);
    level->Restart();
    world.RunFor(2.0f);
    EXPECT_EQ(Shows(), 0u) << "the level is not completed";
    RunLevel();
    world.RunFor(2.0f);
    // Winning alone shows nothing; the ad waits until the level is left through Next.
    level->Win();
    EXPECT_EQ(Shows(), 0u);
    level->Next();
    world.RunFor(0.1f);
    EXPECT_EQ(Shows(), 1u);
    EXPECT_EQ(LastPlacement(), "Win");
}

TEST_F(ExecutorTest, WhileOneExecutorsAdIsUnderWayTheOthersDoNotCountDown) {
    Start(std::string("{") + quick +
              R"(, "noTouchTimeout": {"_commonValue": 30}, "midLevel": {"timeout": {"_commonValue": 40}}})",
          {&manual, &noTouch, &midLevel});
    world.RunFor(2.0f);
    ASSERT_NE(manual.RunAd("Shop"), nullptr);
    EXPECT_TRUE(InterstitialExecutor::isAnyRunning);
    // Compared exactly later on: a frozen countdown is not touched at all, so no tolerance is
    // needed.
    const float noTouchLeft = noTouch.countdown;
    const float midLevelLeft = midLevel.countdown;
    // With a normal close the ad would end after 1 s and the countdowns would move again before
    // the check at 3 s. Without one it stays up until the runner's 5 s limit, which the second run
    // passes.
    Sdk().QueueInterstitialOutcome(QuillonSdk::InterstitialOutcome::NoClose);
    world.RunFor(3.0f); // the ad is up, without its close yet
    EXPECT_EQ(noTouch.countdown, noTouchLeft);
    EXPECT_EQ(midLevel.countdown, midLevelLeft);
    world.RunFor(5.0f); // the runner closes it
    EXPECT_FALSE(InterstitialExecutor::isAnyRunning);
}

} // namespace
