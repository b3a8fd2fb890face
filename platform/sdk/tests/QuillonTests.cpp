/*
 * Runs the SDK through simulated time and checks what it reports: availability, events, records,
 * log lines and the events file. Most tests restart it with the quick timings (initialised after
 * 0.5 s, loaded after 1 s, a show of 2 s), advance the world a little past a deadline and compare.
 * Outcomes are queued through the control before a show, and records are cleared before the step
 * under test so that earlier events do not count.
 */
#include "platform/sdk/tests/SdkTestFixture.h"

#include "platform/engine/core/Time.h"
#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace QuillonSdk;
using SdkTests::SdkTestFixture;

// The ad events recorded, in order, since the records were cleared.
std::vector<std::string> AdEvents(const SdkControl& control) {
    std::vector<std::string> names;
    for (const SdkRecord& record : control.records()) {
        if (record.kind == SdkRecord::Kind::AdEvent) {
            names.push_back(record.name);
        }
    }
    return names;
}

class QuillonTest : public SdkTestFixture {};

TEST_F(QuillonTest, InitialisesOnceAfterTheDelayInRealTimeEvenWhenTheGameIsPaused) {
    SdkControl control = Start(Quick());
    int raised = 0;
    Quillon::Events().onInitialized.Subscribe([&raised] { ++raised; });
    Engine::Time::SetTimeScale(0.0f);
    // The two runs straddle the 0.5 s delay: 0.4 s is too early, 0.6 s in total is enough. With
    // the time scale at zero, a delay counted in game time would never end.
    world.RunFor(0.4f);
    EXPECT_FALSE(Quillon::Instance().IsInitialized());
    world.RunFor(0.2f);
    EXPECT_TRUE(Quillon::Instance().IsInitialized());
    // Raising the event by hand after the SDK has initialised must not reach the subscriber a
    // second time.
    control.Raise(AdEvent::Initialized);
    world.RunFor(1.0f);
    EXPECT_EQ(raised, 1);
}

TEST_F(QuillonTest, ANegativeDelayNeverInitialises) {
    SdkSettings settings = Quick();
    settings.initializeDelay = -1.0;
    Start(settings);
    world.RunFor(30.0f);
    EXPECT_FALSE(Quillon::Instance().IsInitialized());
}

TEST_F(QuillonTest, AdsBecomeAvailableAfterTheLoadTimeAndAgainAfterEachShow) {
    Start(Quick());
    Quillon& sdk = Quillon::Instance();
    EXPECT_FALSE(sdk.IsInterstitialAvailable(std::nullopt));
    // Just past the 1 s load time; the other waits here likewise end 0.05 s after their deadline.
    world.RunFor(1.05f);
    EXPECT_TRUE(sdk.IsInterstitialAvailable(std::nullopt));
    EXPECT_TRUE(sdk.IsRewardedVideoAdAvailable(std::nullopt));
    sdk.ShowInterstitial("A", std::nullopt);
    EXPECT_FALSE(sdk.IsInterstitialAvailable(std::nullopt));
    EXPECT_FALSE(sdk.IsRewardedVideoAdAvailable(std::nullopt)); // one show at a time
    world.RunFor(2.05f);                                        // closed
    // The interstitial was used up and loads again from the show's end, whereas the rewarded video
    // was only held back during the show and is available at once.
    EXPECT_FALSE(sdk.IsInterstitialAvailable(std::nullopt));
    EXPECT_TRUE(sdk.IsRewardedVideoAdAvailable(std::nullopt));
    world.RunFor(1.05f);
    EXPECT_TRUE(sdk.IsInterstitialAvailable(std::nullopt));
}

struct InterstitialCase {
    InterstitialOutcome outcome;
    // Expected one frame after the show call.
    std::vector<std::string> atStart;
    // Expected 2.05 s later. The records are not cleared in between, so this list repeats the
    // events of the start.
    std::vector<std::string> atEnd;
};

TEST_F(QuillonTest, AnInterstitialEndsByItsOutcome) {
    const InterstitialCase cases[] = {
        {InterstitialOutcome::Close,
         {"InterstitialShowSucceeded"},
         {"InterstitialShowSucceeded", "InterstitialClosed"}},
        // The next one loads from the failure on.
        {InterstitialOutcome::ShowFail,
         {"InterstitialShowFailed"},
         {"InterstitialShowFailed", "InterstitialReady"}},
        {InterstitialOutcome::NoClose, {"InterstitialShowSucceeded"}, {"InterstitialShowSucceeded"}},
    };
    for (const InterstitialCase& c : cases) {
        SCOPED_TRACE(OutcomeName(c.outcome));
        SdkControl control = Start(Quick());
        world.RunFor(1.05f);
        // The queued outcome takes the place of the one in the settings, which is Close for each
        // case.
        control.QueueInterstitialOutcome(c.outcome);
        control.ClearRecords();
        Quillon::Instance().ShowInterstitial("Place", std::nullopt);
        // Events must wait for a later frame, so a caller can finish its own work after the show
        // call before hearing back.
        EXPECT_TRUE(AdEvents(control).empty()) << "never inside the call";
        world.RunFrames(1);
        EXPECT_EQ(AdEvents(control), c.atStart);
        world.RunFor(2.05f);
        EXPECT_EQ(AdEvents(control), c.atEnd);
    }
}

struct RewardedCase {
    RewardedOutcome outcome;
    std::vector<std::string> events; // after the show's end, availability changes left out
};

TEST_F(QuillonTest, ARewardedVideoEndsByItsOutcomeWithTheQueuedAmount) {
    const RewardedCase cases[] = {
        {RewardedOutcome::Reward, {"RewardedVideoStarted", "RewardedVideoRewarded", "RewardedVideoClosed"}},
        {RewardedOutcome::Skip, {"RewardedVideoStarted", "RewardedVideoClosed"}},
        {RewardedOutcome::ShowFail, {"RewardedVideoShowFailed"}},
        {RewardedOutcome::ShowFailThenClose, {"RewardedVideoShowFailed", "RewardedVideoClosed"}},
        {RewardedOutcome::NoClose, {"RewardedVideoStarted"}},
    };
    for (const RewardedCase& c : cases) {
        SCOPED_TRACE(OutcomeName(c.outcome));
        SdkControl control = Start(Quick());
        world.RunFor(1.05f);
        // 7 differs from the default reward amount of 1, so the check below shows that the queued
        // amount was used.
        control.QueueRewardedOutcome(c.outcome, 7);
        control.ClearRecords();
        std::vector<int> amounts;
        Reactive::Subscription rewarded = Quillon::Events().onRewardedVideoRewarded.Subscribe(
            [&amounts](const AdInfo&, const Reward& reward) { amounts.push_back(reward.rewardAmount); });
        Quillon::Instance().ShowRewardedVideoAd("Place", std::nullopt);
        world.RunFor(2.05f);
        std::vector<std::string> events = AdEvents(control);
        // Availability changes with the show and with loading, which this test does not examine,
        // so these events are dropped before comparing.
        std::erase(events, "RewardedVideoAvailabilityChanged");
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(amounts, c.outcome == RewardedOutcome::Reward ? std::vector<int>{7} : std::vector<int>{});
        // The handler refers to this pass's local vector and must be gone before the vector is, or
        // a reward in a later case would write to a dead object.
        rewarded.Dispose();
    }
}

TEST_F(QuillonTest, AShowWithNothingLoadedFailsOnTheNextFrame) {
    SdkControl control = Start(Quick());
    // No time has run since the start, so the 1 s load is still pending for both kinds.
    Quillon::Instance().ShowInterstitial("Place", std::nullopt);
    Quillon::Instance().ShowRewardedVideoAd("Place", std::nullopt);
    world.RunFrames(1);
    EXPECT_EQ(AdEvents(control),
              (std::vector<std::string>{"InterstitialShowFailed", "RewardedVideoShowFailed"}));
}

TEST_F(QuillonTest, ABannerLoadEndsByTheSettingWithinTheCallWhenTheLoadTimeIsZero) {
    SdkSettings settings = Quick();
    settings.bannerFails = true;
    settings.loadTime = 0.0;
    SdkControl control = Start(settings);
    int failed = 0;
    Quillon::Events().onBannerLoadFailed.Subscribe([&failed](const AdInfo&) { ++failed; });
    Quillon::Instance().LoadBanner(BannerSize::SMART, BannerPosition::BOTTOM, std::nullopt, {});
    // No frame has run since the request, so the failure must have been raised before LoadBanner
    // returned.
    EXPECT_EQ(failed, 1);

    settings.bannerFails = false;
    settings.loadTime = 1.0;
    // Configure changes the settings of the running SDK, without the restart that Start does.
    control.Configure(settings);
    int loaded = 0;
    Quillon::Events().onBannerLoaded.Subscribe([&loaded](const AdInfo&) { ++loaded; });
    Quillon::Instance().LoadBanner(BannerSize::SMART, BannerPosition::BOTTOM, std::nullopt, {});
    EXPECT_EQ(loaded, 0);
    world.RunFor(1.05f);
    EXPECT_EQ(loaded, 1);
}

TEST_F(QuillonTest, EveryRecordIsALogLineAndAJsonLine) {
    Log::Capture log;
    SdkControl control = Start(Quick());
    control.ClearRecords();
    Quillon& sdk = Quillon::Instance();
    // The quotes and the line break must be escaped in the file, or this record would spread over
    // two lines and spoil the count of four below.
    Quillon::DefaultAnalytics().LevelStarted("4:\"A\"\n");
    sdk.TrackResourceEvent(FlowType::Sink,
                           std::string("So\xff"
                                       "ft"),
                           std::numeric_limits<float>::infinity(), "Shop", "Sword");
    sdk.TrackDesignEvent("BuyHelper", 0.0f);
    Quillon::DefaultAnalytics().SuggestedRewardedAd("Revive", PlacementType::Default);

    // Only the part before the value is matched, as the value itself holds quotes and a line
    // break.
    EXPECT_TRUE(log.Contains(Log::Level::Info, "[SDK] analytics LevelStarted progressionId="));
    EXPECT_TRUE(log.Contains(Log::Level::Info,
                             "[SDK] analytics TrackDesignEvent eventName=\"BuyHelper\" eventValue=0"));
    const std::vector<std::string> lines = EventFileLines();
    ASSERT_EQ(lines.size(), 4u);
    const nlohmann::json started = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(started["name"], "LevelStarted");
    EXPECT_EQ(started["progressionId"], "4:\"A\"\n");
    const nlohmann::json resource = nlohmann::json::parse(lines[1]);
    // Enum arguments are recorded as their numbers, not as names.
    EXPECT_EQ(resource["flowType"], 2);
    // EF BF BD is U+FFFD in UTF-8, put in place of the invalid byte; the letters around it
    // survive.
    EXPECT_EQ(resource["currency"], "So\xef\xbf\xbd"
                                    "ft");
    // The infinite amount becomes null, since JSON cannot hold it.
    EXPECT_TRUE(resource["amount"].is_null());
    const nlohmann::json suggested = nlohmann::json::parse(lines[3]);
    EXPECT_EQ(suggested["placementType"], 1);
    EXPECT_EQ(control.records().size(), 4u);
}

TEST_F(QuillonTest, AnUnwritableEventsFileIsOneErrorAndRecordsStayInMemory) {
    // The temporary stream closes at the end of this statement, leaving a plain file that blocks
    // both creating the folder and opening the events file in it.
    std::ofstream(base / "Analytics") << "a file where the folder should be";
    Log::Capture log;
    SdkControl control = Start(Quick());
    Quillon::Instance().TrackDesignEvent("One", 1.0f);
    Quillon::Instance().TrackDesignEvent("Two", 2.0f);
    // The first record reports the failure and marks the file as broken; the second skips the file
    // without a message.
    EXPECT_EQ(log.Count(Log::Level::Error), 1u);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Analytics/events.jsonl"));
    EXPECT_EQ(control.RecordsNamed("TrackDesignEvent").size(), 2u);
}

} // namespace
