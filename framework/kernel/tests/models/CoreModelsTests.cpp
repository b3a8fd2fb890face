/*
 * Checks the small models that kernel code shares: which change codes they dispatch, what a reset
 * leaves behind, and how one result model passes on the signals of another. The tests subscribe to
 * a model's signals, call it and compare what was heard or how many callbacks remain. The chaining
 * tests also cover lifetime, since either model of a chain may be destroyed first.
 */
#include "foundation/signals/SignalError.h"
#include "framework/kernel/models/BonusLevelsModel.h"
#include "framework/kernel/models/BunchPopUpsAnimationModel.h"
#include "framework/kernel/models/InterstitialResultModel.h"
#include "framework/kernel/models/LevelProgressModel.h"
#include "framework/kernel/models/RVResultModel.h"
#include "framework/kernel/models/StepModel.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace OrvelCore::Game::Models;

TEST(CoreModel, DispatchesItsChangeCodes) {
    LevelProgressModel progress;
    std::vector<unsigned int> codes;
    progress.onChange().On([&codes](unsigned int code) { codes.push_back(code); });
    progress.DispatchChange(7);
    // SetProgress dispatches code 0 even when the value stays the same, so two calls with 0.5 add
    // two zeros after the 7.
    progress.SetProgress(0.5f);
    progress.SetProgress(0.5f);
    EXPECT_EQ(codes, (std::vector<unsigned int>{7, 0, 0}));
    EXPECT_FLOAT_EQ(progress.progress(), 0.5f);

    BunchPopUpsAnimationModel bunch;
    bunch.onChange().On([&codes](unsigned int code) { codes.push_back(code); });
    codes.clear();
    // One finished item announces code 2 and the whole bunch code 1, so the expected order is 2,
    // 1.
    bunch.DispatchItemComplete();
    bunch.DispatchComplete();
    EXPECT_EQ(codes, (std::vector<unsigned int>{2, 1}));
    EXPECT_TRUE(bunch.items.empty());
    EXPECT_EQ(bunch.area, nullptr);
}

TEST(RVResultModel, ResetLeavesOneCloseLogger) {
    RVResultModel model;
    int runs = 0;
    model.onRun.On([&runs] { ++runs; });
    model.isEarn = true;
    model.earnAmount = 5;
    // Reset drops the onRun listener and leaves one callback on onClose. The second call shows
    // that these callbacks do not pile up: the count stays 1 and not 2.
    model.Reset();
    model.Reset();
    EXPECT_FALSE(model.isEarn);
    EXPECT_EQ(model.earnAmount, -1);
    EXPECT_EQ(model.onRun.count(), 0);
    EXPECT_EQ(model.onClose.count(), 1);
    model.onRun.Dispatch();
    EXPECT_EQ(runs, 0);

    // The fields are set after the reset, so the message with True and 20 shows that the logger
    // reads them when the signal fires, not when it was added.
    model.isEarn = true;
    model.earnAmount = 20;
    Log::Capture log;
    model.onClose.Dispatch();
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].level, Log::Level::Info);
    EXPECT_EQ(log.entries()[0].message, "RV closed. Earn: True. Amount: 20");
}

TEST(InterstitialResultModel, ListenChainsEachSignalOnce) {
    InterstitialResultModel outer;
    InterstitialResultModel inner;
    std::vector<int> heard;
    outer.onRun.On([&heard] { heard.push_back(1); });
    outer.onOpen.On([&heard] { heard.push_back(2); });
    outer.onInterstitialClick.On([&heard] { heard.push_back(3); });
    outer.onClose.On([&heard] { heard.push_back(4); });
    outer.Listen(inner);
    inner.onRun.Dispatch();
    inner.onOpen.Dispatch();
    inner.onInterstitialClick.Dispatch();
    inner.onClose.Dispatch();
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 3, 4}));

    // A second Listen on the same inner model is refused by the signal. The inner try checks the
    // text and throws again, so that EXPECT_THROW still sees the type.
    EXPECT_THROW(
        {
            try {
                outer.Listen(inner);
            } catch (const OrvelSignals::SignalError& error) {
                EXPECT_STREQ(error.what(), "Signal already contains this callback.");
                throw;
            }
        },
        OrvelSignals::SignalError);
    // The refused call added nothing, so inner.onRun would still reach outer once per dispatch.
    EXPECT_EQ(inner.onRun.count(), 1);

    // After a reset of the inner model the chain may be made again.
    inner.Reset();
    outer.Listen(inner);
    EXPECT_EQ(inner.onClose.count(), 1);
}

TEST(InterstitialResultModel, ChainsEndWithEitherModel) {
    InterstitialResultModel inner;
    {
        // The listening model dies first here and takes its callbacks with it. Otherwise the
        // dispatch after the block would call into a destroyed object.
        InterstitialResultModel outer;
        outer.Listen(inner);
        EXPECT_EQ(inner.onClose.count(), 1);
    }
    EXPECT_EQ(inner.onClose.count(), 0);
    inner.onClose.Dispatch();

    // Now the model listened to dies first. The outer one must cope with a chain whose source is
    // gone, both when it listens to another model and when it is destroyed itself.
    auto gone = std::make_unique<InterstitialResultModel>();
    InterstitialResultModel outer;
    outer.Listen(*gone);
    gone.reset();
    outer.Listen(inner);
    EXPECT_EQ(inner.onRun.count(), 1);
}

TEST(SmallModels, StartValues) {
    BonusLevelsModel bonus;
    EXPECT_FALSE(bonus.isCurrLevelBonus);
    EXPECT_FALSE(bonus.IsLevelGoingToBeBonus());
    // Giving the bonus model a level reference is enough to make the coming level a bonus one;
    // isCurrLevelBonus is not touched.
    bonus.levelRefToPlay = OrvelCore::Game::Configs::AssetReference("Levels/Bonus1");
    EXPECT_TRUE(bonus.IsLevelGoingToBeBonus());

    StepModel steps;
    EXPECT_EQ(steps.step.value(), 0);
    EXPECT_EQ(steps.total.value(), 0);
}

} // namespace
