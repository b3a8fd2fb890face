/*
 * Checks how an upgrade moves through milestones and levels, what it costs and is worth at each,
 * and what is saved. A model is built from a config and reads its level and milestone from save
 * data provided by the fixture. TryUpgrade advances the record and dispatches change codes, which
 * the tests collect in one list. Code 1 stands for a milestone change, 2 for a level change and 3
 * for a reveal change. A config must outlive the models built from it in these tests, so it is
 * declared first.
 */
#include "framework/kernel/tests/save/SaveTestFixture.h"

#include "framework/kernel/models/UpgradePropertyModel.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

using OrvelCore::Game::Configs::DataConfigs::UpgradePropertyDataConfig;
using OrvelCore::Game::Models::UpgradePropertyModel;
using Reveal = UpgradePropertyModel::Reveal;

// Parses the fields in place and pairs them with a file name; no file of that name is opened here.
UpgradePropertyDataConfig::BalanceConfig Balance(const std::string& fields) {
    return {Engine::Json::Parse(fields), "Upgrade.json"};
}

// Price 100 + 50 per level, value 10 + 5 per level.
std::unique_ptr<UpgradePropertyDataConfig> Config(int maxLevel = -1) {
    auto config = std::make_unique<UpgradePropertyDataConfig>();
    config->id = "Speed";
    config->maxLevel = maxLevel;
    config->priceConfig = Balance(R"({"formula": "Plus", "start": 100, "step": 50})");
    config->valueConfig = Balance(R"({"formula": "Plus", "start": 10, "step": 5})");
    return config;
}

class UpgradePropertyModelTest : public SaveTests::SaveTestFixture {
protected:
    // Collects the change codes the model dispatches in codes.
    void Listen(UpgradePropertyModel& model) {
        // The callback captures the fixture, which outlives the models because they are locals of
        // the test bodies.
        model.onChange().On([this](unsigned int code) { codes.push_back(code); });
    }
    std::vector<unsigned int> codes;
};

TEST_F(UpgradePropertyModelTest, ANewUpgradeStartsAtLevelOne) {
    const auto config = Config();
    UpgradePropertyModel model(*config);
    EXPECT_EQ(model.id(), "Speed");
    EXPECT_EQ(model.level(), 1);
    EXPECT_EQ(model.milestone(), 0);
    EXPECT_EQ(model.reveal, Reveal::Showed);
    EXPECT_DOUBLE_EQ(model.price(), 100);
    EXPECT_DOUBLE_EQ(model.value(), 10);
    // There is no level before the first, so its previous value counts as 0 and the delta is the
    // whole value: 10 - 0 = 10. The next one is 10 + 5 = 15.
    EXPECT_DOUBLE_EQ(model.prevValue(), 0);
    EXPECT_DOUBLE_EQ(model.prevValueDelta(), 10);
    EXPECT_DOUBLE_EQ(model.nextValue(), 15);
    EXPECT_DOUBLE_EQ(model.nextValueDelta(), 5);
    EXPECT_FALSE(model.hasMilestone());
    // Without milestones the maximum reads -1 and isMaxMilestone is true, so a step goes straight
    // to the next level.
    EXPECT_EQ(model.maxMilestone(), -1);
    EXPECT_TRUE(model.isMaxMilestone());
    EXPECT_FALSE(model.valueMeasuringUnit().has_value());
    // Building and reading a model leaves the folder empty: nothing is written before something
    // changes.
    EXPECT_TRUE(std::filesystem::is_empty(base));
}

TEST_F(UpgradePropertyModelTest, NoLimitWhenMaxLevelIsZeroOrNegative) {
    for (const int maxLevel : {0, -1, -5}) {
        const auto config = Config(maxLevel);
        UpgradePropertyModel model(*config);
        // The rounds share the id Speed, so the reset makes each start at level 1 whatever an
        // earlier round stored. Five steps then lead to level 6.
        model.Reset();
        for (int i = 0; i < 5; ++i) {
            EXPECT_FALSE(model.isMaxLevel());
            EXPECT_DOUBLE_EQ(model.nextValue(), model.GetValue(model.level() + 1));
            EXPECT_TRUE(model.TryUpgrade());
        }
        EXPECT_EQ(model.level(), 6) << maxLevel;
    }
}

TEST_F(UpgradePropertyModelTest, AtTheMaximumLevelTheStepIsRefused) {
    const auto config = Config(3);
    UpgradePropertyModel model(*config);
    Listen(model);
    EXPECT_TRUE(model.TryUpgrade());
    EXPECT_TRUE(model.TryUpgrade());
    // Drops the codes of the two steps from level 1 to 3, so that an empty list afterwards shows
    // the refused step announced nothing.
    codes.clear();
    Log::Capture log;
    EXPECT_TRUE(model.isMaxLevel());
    EXPECT_FALSE(model.TryUpgrade());
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Reached max level for Speed."));
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(model.level(), 3);
    // At the limit there is no further level to read, so the next value repeats the current one
    // and the delta is 0.
    EXPECT_DOUBLE_EQ(model.nextValue(), model.value());
    EXPECT_DOUBLE_EQ(model.nextValueDelta(), 0);
}

TEST_F(UpgradePropertyModelTest, MilestonesBeforeEachLevel) {
    auto config = Config();
    config->enableMilestone = true;
    // Level 1 needs 2 milestones and level 2 needs 2 + 1 = 3. The step that finds the milestones
    // full raises the level, so leaving level 1 takes three steps in all.
    config->milestoneConfig = Balance(R"({"formula": "Plus", "start": 2, "step": 1})");
    UpgradePropertyModel model(*config);
    Listen(model);
    EXPECT_EQ(model.maxMilestone(), 2);

    EXPECT_TRUE(model.TryUpgrade());
    EXPECT_EQ(model.milestone(), 1);
    EXPECT_EQ(codes, (std::vector<unsigned int>{1}));
    EXPECT_TRUE(model.TryUpgrade());
    EXPECT_EQ(model.milestone(), 2);
    EXPECT_TRUE(model.isMaxMilestone());
    EXPECT_EQ(codes, (std::vector<unsigned int>{1, 1}));
    // The price depends on the level alone and stays 100 while milestones fill up; it becomes 150
    // at level 2.
    EXPECT_DOUBLE_EQ(model.price(), 100);
    EXPECT_EQ(model.level(), 1);

    EXPECT_TRUE(model.TryUpgrade());
    EXPECT_EQ(model.level(), 2);
    EXPECT_EQ(model.milestone(), 0);
    EXPECT_EQ(model.maxMilestone(), 3);
    EXPECT_DOUBLE_EQ(model.price(), 150);
    // The level step dispatches two codes, 2 for the new level and then 1 for the milestone going
    // back to 0.
    EXPECT_EQ(codes, (std::vector<unsigned int>{1, 1, 2, 1}));
}

TEST_F(UpgradePropertyModelTest, MilestonesOffRaiseTheLevelEveryStep) {
    auto disabled = Config();
    // The two configs have ids of their own, so the level reached with one does not show up in the
    // other.
    disabled->id = "Disabled";
    disabled->milestoneConfig = Balance(R"({"formula": "Plus", "start": 2})");
    auto absent = Config();
    absent->id = "Absent";
    // The switch is on but there is no milestone config. Both are needed; with either one lacking,
    // a single step reaches level 2.
    absent->enableMilestone = true;
    for (const UpgradePropertyDataConfig* config : {disabled.get(), absent.get()}) {
        UpgradePropertyModel model(*config);
        EXPECT_FALSE(model.hasMilestone()) << config->id;
        EXPECT_TRUE(model.TryUpgrade());
        EXPECT_EQ(model.level(), 2) << config->id;
        EXPECT_EQ(model.maxMilestone(), -1);
        EXPECT_TRUE(model.isMaxMilestone());
    }
}

TEST_F(UpgradePropertyModelTest, ALevelStepWritesTheRecordOnce) {
    auto config = Config();
    config->enableMilestone = true;
    config->milestoneConfig = Balance(R"({"formula": "Plus", "start": 1})");
    UpgradePropertyModel model(*config);
    int writes = 0;
    // Counts changes of the saved record, apart from the model's own codes. A level step
    // dispatches two codes but changes the record once, so level 2 cannot be stored together with
    // the old milestone.
    model.saveData().onChange.On([&writes](const auto&) { ++writes; });
    Listen(model);
    EXPECT_TRUE(model.TryUpgrade()); // milestone 1
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(model.TryUpgrade()); // level 2, milestone 0
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(codes, (std::vector<unsigned int>{1, 2, 1}));

    // A new run reads both fields of the one write.
    Restart();
    UpgradePropertyModel again(*config);
    EXPECT_EQ(again.level(), 2);
    EXPECT_EQ(again.milestone(), 0);
    EXPECT_EQ(again.maxMilestone(), 1);
}

TEST_F(UpgradePropertyModelTest, RevealAnnouncesOnlyAChange) {
    const auto config = Config();
    UpgradePropertyModel model(*config);
    Listen(model);
    // Showed is already the start value, so setting it again is silent.
    model.SetReveal(Reveal::Showed);
    EXPECT_TRUE(codes.empty());
    model.SetReveal(Reveal::Hidden);
    EXPECT_EQ(codes, (std::vector<unsigned int>{3}));
    // Assigning the field directly skips the dispatch in SetReveal, so the list keeps its single
    // code.
    model.reveal = Reveal::Locked;
    EXPECT_EQ(codes.size(), 1u);
}

TEST_F(UpgradePropertyModelTest, ResetGoesBackToLevelOneSilently) {
    const auto config = Config();
    UpgradePropertyModel model(*config);
    model.TryUpgrade();
    model.TryUpgrade();
    // Listening starts after the two steps, so a code in the list could come only from the reset.
    Listen(model);
    model.Reset();
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(model.level(), 1);
    EXPECT_EQ(model.milestone(), 0);
    EXPECT_DOUBLE_EQ(model.price(), 100);
    // Starting again from the saved data shows that the reset was stored too, and not just applied
    // to the model in memory.
    Restart();
    UpgradePropertyModel again(*config);
    EXPECT_EQ(again.level(), 1);
}

TEST_F(UpgradePropertyModelTest, TheHighestLevelCountsAsTheMaximumWithoutALimit) {
    const auto config = Config();
    UpgradePropertyModel model(*config);
    // Puts the level one below the largest int, which steps alone could not reach in a test. After
    // one more step, adding 1 would overflow, so the model treats INT_MAX as its maximum although
    // maxLevel is -1.
    model.saveData().value()->SetLevel(INT_MAX - 1);
    EXPECT_TRUE(model.TryUpgrade());
    EXPECT_EQ(model.level(), INT_MAX);
    EXPECT_TRUE(model.isMaxLevel());
    EXPECT_DOUBLE_EQ(model.nextValue(), model.value());
    Log::Capture log;
    EXPECT_FALSE(model.TryUpgrade());
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Reached max level for Speed."));
    EXPECT_EQ(model.level(), INT_MAX);
    // The other end of the range: subtracting 1 from INT_MIN would overflow as well. The read
    // gives 10, the start value.
    model.saveData().value()->SetLevel(INT_MIN);
    EXPECT_DOUBLE_EQ(model.prevValue(), 10);
}

TEST_F(UpgradePropertyModelTest, IntReadsTruncateTowardZeroAndHold) {
    auto config = Config();
    config->priceConfig = Balance(R"({"formula": "Exponent", "start": 1, "step": 10})");
    config->valueConfig = Balance(
        R"({"formula": "Minus", "start": -2.7, "measuringUnit": "m", "provideMeasuringUnits": true})");
    UpgradePropertyModel model(*config);
    // Dropping the fraction turns -2.7 into -2, where rounding down would give -3.
    EXPECT_EQ(model.valueInt(), -2);
    EXPECT_EQ(model.GetValueInt(1), -2);
    // At level 200 the price is far beyond an int. Converting such a double directly is undefined
    // in C++, so the read holds at INT_MAX. The level is written past TryUpgrade, hence the
    // Validate call before the price is read.
    model.saveData().value()->SetLevel(200);
    model.Validate();
    EXPECT_EQ(model.priceInt(), INT_MAX);
    EXPECT_EQ(model.valueMeasuringUnit(), std::optional<std::string>("m"));
}

} // namespace
