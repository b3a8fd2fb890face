/*
 * Runs the interstitial and rewarded runners through the ways a show can go and checks what
 * callers see of it. The fixture connects both runners to one mediator with a five second show
 * time-out, and its signal handlers count into a shared Seen. A test queues an outcome or raises
 * SDK events by hand, starts a show with TryRun, advances the world and compares the counts. The
 * rule behind most checks is that a started show closes once, on the result model and on the
 * runner alike, whether it succeeds, fails or never reports its end.
 */
#include "framework/levels_economy/mediator/QLInterstitialRunner.h"
#include "framework/levels_economy/mediator/QLProjectMediator.h"
#include "framework/levels_economy/mediator/QLRvRunner.h"
#include "framework/levels_economy/tests/support/SdkFixture.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace OrvelSDK::Modules::QuillonMediator;
using OrvelCore::Game::API::AvailabilityCondition;
using QuillonSdk::AdEvent;
using QuillonSdk::InterstitialOutcome;
using QuillonSdk::RewardedOutcome;

// What one show looked like from the outside.
struct Seen {
    int runs = 0;
    int opens = 0;
    int earns = 0;
    int fails = 0;
    int modelCloses = 0;
    int runnerCloses = 0;
};

class RunnerTest : public EconomyTests::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        // The runners keep a plain pointer to this mediator. It is declared before them and so is
        // destroyed after them. Its 5 seconds are the time-out that the NoClose flows run past.
        mediator = std::make_unique<Mediators::QLProjectMediator>(5.0f);
        interstitial.mediator = mediator.get();
        rv.mediator = mediator.get();
        interstitial.Start();
        rv.Start();
        interstitial.onClose.On([this] { ++seen.runnerCloses; });
        interstitial.onLoadFail.On([this] { ++seen.fails; });
        rv.onClose.On([this] { ++seen.runnerCloses; });
        rv.onFail.On([this] { ++seen.fails; });
        // Comes last, so both runners have their mediator, are started and have their handlers
        // before the SDK becomes ready.
        Ready();
    }
    void TearDown() override {
        interstitial.Dispose();
        rv.Dispose();
        SdkFixture::TearDown();
    }
    // Returns null, with nothing subscribed, when no show could start. The handlers are attached
    // after TryRun has returned, so a signal raised inside TryRun would not be counted.
    OrvelCore::Game::Models::InterstitialResultModel* RunInterstitial() {
        auto* model = interstitial.TryRun("Place");
        if (model != nullptr) {
            model->onRun.On([this] { ++seen.runs; });
            model->onOpen.On([this] { ++seen.opens; });
            model->onClose.On([this] { ++seen.modelCloses; });
        }
        return model;
    }
    OrvelCore::Game::Models::RVResultModel* RunRv() {
        auto* model = rv.TryRun("Place");
        if (model != nullptr) {
            model->onOpen.On([this] { ++seen.opens; });
            model->onEarn.On([this] { ++seen.earns; });
            model->onClose.On([this] { ++seen.modelCloses; });
        }
        return model;
    }

    std::unique_ptr<Mediators::QLProjectMediator> mediator;
    AdsRunners::QLInterstitialRunner interstitial;
    AdsRunners::QLRvRunner rv;
    Seen seen;
};

struct InterstitialFlow {
    InterstitialOutcome outcome;
    float runFor; // seconds after the show
    int opens;
    int fails;
    std::size_t errors; // the time-out's
};

TEST_F(RunnerTest, EveryInterstitialShowEndsWithExactlyOneClose) {
    // A show that never closes runs for 5.2 seconds, just past the 5 second time-out, which must
    // log one error and close the show itself. A failed show never opens, yet it closes too.
    const InterstitialFlow flows[] = {
        {InterstitialOutcome::Close, 1.2f, 1, 0, 0},
        {InterstitialOutcome::ShowFail, 1.2f, 0, 1, 0},
        {InterstitialOutcome::NoClose, 5.2f, 1, 0, 1},
    };
    for (const InterstitialFlow& flow : flows) {
        SCOPED_TRACE(QuillonSdk::OutcomeName(flow.outcome));
        seen = {};
        world.RunFor(0.6f); // loaded again
        Sdk().QueueInterstitialOutcome(flow.outcome);
        // Capturing starts after the reload wait, so messages from the previous flow are not
        // counted in this one.
        Log::Capture log;
        ASSERT_NE(RunInterstitial(), nullptr);
        EXPECT_TRUE(interstitial.showing());
        world.RunFor(flow.runFor);
        EXPECT_FALSE(interstitial.showing());
        EXPECT_EQ(seen.modelCloses, 1);
        EXPECT_EQ(seen.runnerCloses, 1);
        EXPECT_EQ(seen.opens, flow.opens);
        EXPECT_EQ(seen.fails, flow.fails);
        EXPECT_EQ(log.Count(Log::Level::Error), flow.errors);
        // Ten seconds outlast the 5 second time-out, so one left running after a normal close
        // would be caught here as a second close.
        world.RunFor(10.0f);
        EXPECT_EQ(seen.modelCloses, 1) << "and never a second";
    }
}

struct RvFlow {
    RewardedOutcome outcome;
    float runFor;
    bool isEarn;
    // Stays at -1 when no reward was earned, which keeps that case apart from a reward of 0.
    int earnAmount;
    int opens;
    int fails;
    std::size_t errors;
    std::size_t warnings; // events of the ended show
};

TEST_F(RunnerTest, EveryRewardedShowEndsWithExactlyOneCloseAndOneRewardAtMost) {
    // In ShowFailThenClose the failure already ends the show, so the SDK's later close is a
    // leftover event: one warning and no second close.
    const RvFlow flows[] = {
        {RewardedOutcome::Reward, 1.2f, true, 3, 1, 0, 0, 0},
        {RewardedOutcome::Skip, 1.2f, false, -1, 1, 0, 0, 0},
        {RewardedOutcome::ShowFail, 1.2f, false, -1, 0, 1, 0, 0},
        {RewardedOutcome::ShowFailThenClose, 1.2f, false, -1, 0, 1, 0, 1},
        {RewardedOutcome::NoClose, 5.2f, false, -1, 1, 0, 1, 0},
    };
    for (const RvFlow& flow : flows) {
        SCOPED_TRACE(QuillonSdk::OutcomeName(flow.outcome));
        seen = {};
        world.RunFor(0.6f);
        // The amount 3 is queued for every outcome, but only Reward may bring it to the model.
        Sdk().QueueRewardedOutcome(flow.outcome, 3);
        Log::Capture log;
        auto* model = RunRv();
        ASSERT_NE(model, nullptr);
        world.RunFor(flow.runFor);
        EXPECT_EQ(seen.modelCloses, 1);
        EXPECT_EQ(seen.runnerCloses, 1);
        // The model is read after its close, so the result has to stay readable once the show has
        // ended.
        EXPECT_EQ(model->isEarn, flow.isEarn);
        EXPECT_EQ(model->earnAmount, flow.earnAmount);
        EXPECT_EQ(seen.earns, flow.isEarn ? 1 : 0);
        EXPECT_EQ(seen.opens, flow.opens);
        EXPECT_EQ(seen.fails, flow.fails);
        EXPECT_EQ(log.Count(Log::Level::Error), flow.errors);
        EXPECT_EQ(log.Count(Log::Level::Warning), flow.warnings);
    }
}

TEST_F(RunnerTest, ASecondRewardAndEventsAfterTheCloseAreIgnoredWithAWarning) {
    // NoClose keeps the SDK from ending the show, so the events raised below decide its course.
    Sdk().QueueRewardedOutcome(RewardedOutcome::NoClose);
    auto* model = RunRv();
    ASSERT_NE(model, nullptr);
    world.RunFrames(1);
    QuillonSdk::AdEventPayload reward;
    reward.rewardAmount = 5;
    Log::Capture log;
    Sdk().Raise(AdEvent::RewardedVideoRewarded, reward);
    Sdk().Raise(AdEvent::RewardedVideoRewarded, reward);
    EXPECT_EQ(seen.earns, 1);
    EXPECT_EQ(model->earnAmount, 5);
    Sdk().Raise(AdEvent::RewardedVideoClosed);
    Sdk().Raise(AdEvent::RewardedVideoRewarded, reward);
    Sdk().Raise(AdEvent::RewardedVideoClosed);
    EXPECT_EQ(seen.earns, 1);
    EXPECT_EQ(seen.modelCloses, 1);
    // One warning each for the second reward, the reward after the close and the second close.
    EXPECT_EQ(log.Count(Log::Level::Warning), 3u);
}

TEST_F(RunnerTest, AnInterstitialOpensAHundredMillisecondsAfterItsShowSucceededUnlessItClosedMeanwhile) {
    Sdk().QueueInterstitialOutcome(InterstitialOutcome::NoClose);
    ASSERT_NE(RunInterstitial(), nullptr);
    world.RunFrames(2); // show succeeded
    EXPECT_EQ(seen.opens, 0);
    // The two frames above plus 0.12 seconds pass the 100 millisecond delay.
    world.RunFor(0.12f);
    EXPECT_EQ(seen.opens, 1);

    Sdk().Raise(AdEvent::InterstitialClosed);
    world.RunFor(1.6f); // the SDK's show ends and the next ad loads
    seen = {};
    Sdk().QueueInterstitialOutcome(InterstitialOutcome::NoClose);
    ASSERT_NE(RunInterstitial(), nullptr);
    world.RunFrames(2);
    // The close comes after the show succeeded but before the delayed open is due. The log is
    // captured only afterwards, so the warning expected below comes from the open being dropped
    // and not from the close.
    Sdk().Raise(AdEvent::InterstitialClosed);
    Log::Capture log;
    world.RunFor(0.2f);
    EXPECT_EQ(seen.opens, 0);
    EXPECT_EQ(seen.modelCloses, 1);
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "ignored"));
}

TEST_F(RunnerTest, NothingLoadedOrAvailableGivesNoResult) {
    // The restart discards the ads loaded in SetUp, and without another Ready() nothing new is
    // loaded.
    Sdk().Restart(sdkSettings);
    Log::Capture log;
    EXPECT_EQ(interstitial.TryRun("Place"), nullptr);
    EXPECT_EQ(rv.TryRun("Place"), nullptr);
    EXPECT_TRUE(log.Contains("[QLM] Interstitial not available."));
    EXPECT_TRUE(log.Contains("[QLM] RV not available."));
}

struct Gate {
    bool open = true;
    bool IsOpen() const { return open; }
};

// A condition made from an object and a member function equals another made from the same pair, so
// it can be removed without keeping the original. Adding it twice stores it twice, and each
// removal takes one away.
TEST_F(RunnerTest, AvailabilityConditionsAreRemovedByAnEqualCallable) {
    Gate gate;
    gate.open = false;
    rv.AddConditionOfAvailability({&gate, &Gate::IsOpen});
    rv.AddConditionOfAvailability({&gate, &Gate::IsOpen});
    EXPECT_FALSE(rv.IsAvailable());
    EXPECT_EQ(rv.TryRun("Place"), nullptr) << "even with a video ready";
    rv.RemoveConditionOfAvailability({&gate, &Gate::IsOpen});
    EXPECT_EQ(rv.conditionCount(), 1u) << "the first occurrence only";
    rv.RemoveConditionOfAvailability({&gate, &Gate::IsOpen});
    EXPECT_TRUE(rv.IsAvailable());

    const auto lambda = [] { return false; };
    // Each call wraps the lambda in a new condition, and two such wrappers are not equal, so this
    // one stays in the list. A caller that wants to remove a lambda must keep the condition
    // itself, as is done with kept: the count goes from 1 to 2 and back to 1.
    rv.AddConditionOfAvailability(lambda);
    rv.RemoveConditionOfAvailability(lambda);
    EXPECT_EQ(rv.conditionCount(), 1u) << "another callable: not equal";
    const AvailabilityCondition kept(lambda);
    rv.AddConditionOfAvailability(kept);
    rv.RemoveConditionOfAvailability(kept);
    EXPECT_EQ(rv.conditionCount(), 1u);
}

TEST_F(RunnerTest, AZeroRewardStillCountsAsEarned) {
    Sdk().QueueRewardedOutcome(RewardedOutcome::Reward, 0);
    auto* model = RunRv();
    world.RunFor(1.2f);
    // Whether a reward was earned is told by isEarn, not by an amount above zero.
    EXPECT_TRUE(model->isEarn);
    EXPECT_EQ(model->earnAmount, 0);
}

} // namespace
