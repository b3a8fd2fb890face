/*
 * Checks how a balance config turns a level into a number: a formula or a preset list gives the
 * value, formula results are rounded, and the int and float reads convert the outcome. Small
 * helpers build configs in code, while the last test reads them from JSON through AuthoredRecord.
 * Tables of rows carry the worked numbers, and a log capture is opened wherever an error, or the
 * lack of one, is part of the expected result.
 */
#include "framework/kernel/balance/GameBalancePropertyConfig.h"
#include "framework/kernel/balance/GameBalanceValueCalculator.h"
#include "framework/kernel/config/AuthoredRecord.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using OrvelCore::Game::Balance::GameBalanceFormula;
using OrvelCore::Game::Balance::GameBalancePropertyConfig;
using OrvelCore::Game::Balance::GameBalanceValueCalculator;
using Round = GameBalancePropertyConfig::Round;

// The defaults, a rate of 1 and no rounding, leave the bare formula visible, so a test names only
// what it varies.
GameBalancePropertyConfig Formula(GameBalanceFormula formula, double start, double step, double rate = 1.0,
                                  Round round = Round::None) {
    GameBalancePropertyConfig config;
    config.formula = formula;
    config.start = start;
    config.step = step;
    config.stepGrowthRate = rate;
    config.round = round;
    return config;
}

// Level 7 of [3, 6, 9] gives 9 whichever way useLast is set; with false an error is logged as
// well.
GameBalancePropertyConfig Preset(std::vector<double> values, bool useLast = true) {
    GameBalancePropertyConfig config;
    config.formula = GameBalanceFormula::Preset;
    config.presetValues = std::move(values);
    config.useLastWhenOutOfRangeOfPreset = useLast;
    return config;
}

// A config that only snaps: the formula returns `start` at level 1.
double Rounded(Round round, double value) {
    // Level 1 applies no step, so the value reaches the rounding unchanged whatever the formula
    // would add later.
    return Formula(GameBalanceFormula::Plus, value, 0.0, 1.0, round).Calculate(1);
}

// One config read at one level; the name labels the row when it fails.
struct Example {
    const char* name;
    GameBalancePropertyConfig config;
    int level;
    double expected;
};

// Level 1 is the start value and each further level adds one step: Plus 10/5 at level 3 is 10 + 2
// * 5 = 20, and Minus 10/3 at level 5 is 10 - 4 * 3 = -2. Level 0 of a formula is 0, while a
// negative level gives the start value, still rounded: 12 becomes 10 in steps of 5. A preset has
// no such zero: level 0 reads its first entry, and an empty list gives 0 at the levels tried.
TEST(GameBalancePropertyConfig, WorkedExamples) {
    const auto plus = Formula(GameBalanceFormula::Plus, 10, 5);
    const auto exponent = Formula(GameBalanceFormula::Exponent, 100, 2);
    // The rate scales the exponent, not the result: at level 3 it is 2 * 0.5 = 1, so 100 * 2^1 =
    // 200, against 100 * 2^2 = 400 at the full rate.
    const auto exponentHalfRate = Formula(GameBalanceFormula::Exponent, 100, 2, 0.5);
    const auto minus = Formula(GameBalanceFormula::Minus, 10, 3);
    const auto nearest5_10 = Formula(GameBalanceFormula::Plus, 0, 0, 1, Round::Nearest5_10);
    const auto preset = Preset({3, 6, 9});
    const Example examples[] = {
        {"Plus 10/5 level 0", plus, 0, 0},
        {"Plus 10/5 level 1", plus, 1, 10},
        {"Plus 10/5 level 2", plus, 2, 15},
        {"Plus 10/5 level 3", plus, 3, 20},
        {"Exponent 100/2 level 3", exponent, 3, 400},
        {"Exponent 100/2 rate 0.5 level 3", exponentHalfRate, 3, 200},
        {"Minus 10/3 level 5", minus, 5, -2},
        {"Plus level -3", plus, -3, 10},
        {"Exponent level -3", exponent, -3, 100},
        {"Minus level -3", minus, -3, 10},
        {"Plus rounded level -3", Formula(GameBalanceFormula::Plus, 12, 5, 1, Round::Nearest5), -3, 10},
        {"Preset [3, 6, 9] level 0", preset, 0, 3},
        {"Preset [3, 6, 9] level 1", preset, 1, 3},
        {"Preset [3, 6, 9] level 3", preset, 3, 9},
        {"Preset [3, 6, 9] level 7", preset, 7, 9},
        {"Preset empty level 1", Preset({}), 1, 0},
        {"Preset empty level 5", Preset({}), 5, 0},
        {"Preset values are not rounded",
         [] {
             // Set by hand because the Preset helper takes no rounding mode. Rounding in steps of
             // 5 would turn 3.3 into 5, so the row shows that the mode is ignored for presets.
             auto config = Preset({3.3});
             config.round = Round::Nearest5;
             return config;
         }(),
         1, 3.3},
        {"Round 7 leaves the value", Formula(GameBalanceFormula::Plus, 12.3, 1, 1, static_cast<Round>(7)), 2,
         13.3},
        {"Nearest5_10 unused at level 0", nearest5_10, 0, 0},
    };
    for (const Example& example : examples) {
        // Allows a few units in the last place, since sums such as 12.3 + 1 need not equal the
        // literal 13.3 bit for bit.
        EXPECT_DOUBLE_EQ(example.config.Calculate(example.level), example.expected) << example.name;
    }
}

// Ties go to the even multiple. From 100 up this mode works in tens: 105 is 10.5 tens and becomes
// 10, giving 100, while 115 is 11.5 tens and becomes 12, giving 120. Rounding halves upward would
// give 110 for the first.
TEST(GameBalancePropertyConfig, RoundingExamples) {
    struct Case {
        Round round;
        double value;
        double expected;
    };
    const Case cases[] = {
        {Round::Nearest5_10, 100, 100},
        {Round::Nearest5_10, 101, 100},
        {Round::Nearest5_10, 105, 100},
        {Round::Nearest5_10, 115, 120},
        {Round::Nearest500_2500_5000, 10001, 10000},
        {Round::Nearest500_2500_5000, 100001, 100000},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Rounded(c.round, c.value), c.expected)
            << static_cast<int>(c.round) << " " << c.value;
    }
}

// Every mode at each of its bounds (which every step divides, so they stay) and just above them,
// where the larger step gives a different result than the smaller one would.
TEST(GameBalancePropertyConfig, EveryRoundingModeAtAndAboveItsBounds) {
    struct Case {
        Round round;
        double value;
        double expected;
    };
    // Values are picked so that a wrong step shows. 103 gives 105 in fives but 100 in tens or
    // fifties; 10040 gives 10050 in fifties but 10000 in hundreds; 11300 gives 11500 in steps of
    // 500 but 12500 in steps of 2500; 102600 gives 102500 in steps of 2500 but 105000 in steps of
    // 5000. The Nearest1 rows are ties again: 12.5 goes down to 12 and 13.5 up to 14.
    const Case cases[] = {
        {Round::None, 12.3, 12.3},
        {Round::Nearest1, 12.5, 12},
        {Round::Nearest1, 13.5, 14},
        {Round::Nearest5, 12.4, 10},
        {Round::Nearest10, 17, 20},
        {Round::Nearest50, 74, 50},
        {Round::Nearest100, 151, 200},
        {Round::Nearest500, 1249, 1000},
        {Round::Nearest1000, 1501, 2000},
        // bound 100: 5 at, 10 above
        {Round::Nearest5_10, 100, 100},
        {Round::Nearest5_10, 103, 100},
        {Round::Nearest5_10_50, 100, 100},
        {Round::Nearest5_10_50, 103, 100},
        {Round::Nearest5_10_50, 1000, 1000},
        {Round::Nearest5_10_50, 1020, 1000},
        {Round::Nearest5_10_50_100, 100, 100},
        {Round::Nearest5_10_50_100, 103, 100},
        {Round::Nearest5_10_50_100, 1000, 1000},
        {Round::Nearest5_10_50_100, 1020, 1000},
        {Round::Nearest5_10_50_100, 10000, 10000},
        {Round::Nearest5_10_50_100, 10040, 10000},
        {Round::Nearest5_10_50_100, 10060, 10100},
        {Round::Nearest5_50_100, 100, 100},
        {Round::Nearest5_50_100, 103, 100},
        {Round::Nearest5_50_100, 130, 150},
        {Round::Nearest5_50_100, 1000, 1000},
        {Round::Nearest5_50_100, 1060, 1100},
        {Round::Nearest5_50_500, 100, 100},
        {Round::Nearest5_50_500, 130, 150},
        {Round::Nearest5_50_500, 1000, 1000},
        {Round::Nearest5_50_500, 1260, 1500},
        {Round::Nearest5_50_500_5000, 100, 100},
        {Round::Nearest5_50_500_5000, 130, 150},
        {Round::Nearest5_50_500_5000, 1000, 1000},
        {Round::Nearest5_50_500_5000, 1260, 1500},
        {Round::Nearest5_50_500_5000, 10000, 10000},
        {Round::Nearest5_50_500_5000, 12600, 15000},
        {Round::Nearest500_2500_5000, 10000, 10000},
        {Round::Nearest500_2500_5000, 9760, 10000},
        {Round::Nearest500_2500_5000, 11300, 12500},
        {Round::Nearest500_2500_5000, 100000, 100000},
        {Round::Nearest500_2500_5000, 102600, 105000},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Rounded(c.round, c.value), c.expected)
            << static_cast<int>(c.round) << " " << c.value;
    }
}

// The calculator settles levels 0 and 1 without looking at the formula, so a bad one shows only
// from level 2, where a step would be needed. Preset throws there as well: its values live in the
// config, which must handle them before calling the calculator.
TEST(GameBalanceValueCalculator, AFormulaThatIsNoMemberThrowsFromLevelTwo) {
    const auto noFormula = static_cast<GameBalanceFormula>(0);
    EXPECT_EQ(GameBalanceValueCalculator::Calculate(noFormula, 7, 1, 1, 1, 1, 0), 0);
    EXPECT_EQ(GameBalanceValueCalculator::Calculate(noFormula, 7, 1, 1, 1, 1, 1), 7);
    EXPECT_THROW(GameBalanceValueCalculator::Calculate(noFormula, 7, 1, 1, 1, 1, 2), std::out_of_range);
    EXPECT_THROW(GameBalanceValueCalculator::Calculate(GameBalanceFormula::Preset, 7, 1, 1, 1, 1, 2),
                 std::out_of_range);
}

// Faults a price read must survive during play: each gives a defined value and an error naming why.
TEST(GameBalancePropertyConfig, UncomputableConfigsGiveTheStartValueWithAnError) {
    struct Case {
        const char* name;
        GameBalancePropertyConfig config;
        int level;
        double expected;
        const char* logged;
    };
    // The fallback is rounded like a normal result: start 12 with Nearest5 gives 10 in the first
    // row, while the second, without rounding, keeps 12. In the third, level 2 raises -2 to the
    // power 0.5, which has no real value. The preset row falls back to its last entry, 9, rather
    // than to start.
    const Case cases[] = {
        {"formula 0", Formula(static_cast<GameBalanceFormula>(0), 12, 5, 1, Round::Nearest5), 2, 10,
         "\"formula\""},
        {"formula 9", Formula(static_cast<GameBalanceFormula>(9), 12, 5), 3, 12, "no formula 9"},
        {"negative step to a fractional power", Formula(GameBalanceFormula::Exponent, 12, -2, 0.5), 2, 12,
         "level 2"},
        {"preset past its end", Preset({3, 6, 9}, false), 7, 9, "none for level 7"},
    };
    for (const Case& c : cases) {
        // A new capture for each row, so that an error logged by an earlier row cannot satisfy a
        // later one.
        Log::Capture log;
        EXPECT_DOUBLE_EQ(c.config.Calculate(c.level), c.expected) << c.name;
        EXPECT_TRUE(log.Contains(Log::Level::Error, c.logged)) << c.name;
    }
    Log::Capture log;
    // Level 1 needs no formula, so even an invalid one gives the start value and logs nothing.
    EXPECT_DOUBLE_EQ(Formula(static_cast<GameBalanceFormula>(0), 12, 5).Calculate(1), 12);
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
}

TEST(GameBalancePropertyConfig, InfinityStaysAndExtremeLevelsDoNotWrap) {
    // Zero to the power 2 * -1 is a division by zero, which gives infinity. It is passed on as a
    // result, unlike the undefined power in the test above.
    EXPECT_TRUE(std::isinf(Formula(GameBalanceFormula::Exponent, 1, 0, -1).Calculate(3)));
    // 10^999 is beyond the range of a double, and the rounding must leave the infinity as it is.
    EXPECT_TRUE(std::isinf(Formula(GameBalanceFormula::Exponent, 1, 10, 1, Round::Nearest5).Calculate(1000)));
    EXPECT_DOUBLE_EQ(Formula(GameBalanceFormula::Plus, 0, 1).Calculate(INT_MAX), double(INT_MAX) - 1.0);
    // Level - 1 does not fit in an int here, so negative levels have to be settled without that
    // subtraction.
    EXPECT_EQ(Formula(GameBalanceFormula::Plus, 10, 5).Calculate(INT_MIN), 10);
}

// Truncation shows on the negative side: -2.7 becomes -2, where rounding down would give -3. A
// result outside the int range, here 10^99 and its negative, stops at the nearest limit, because
// converting such a double directly is undefined in C++.
TEST(GameBalancePropertyConfig, ConversionsTruncateTowardZeroAndHoldAtTheIntRange) {
    EXPECT_EQ(Formula(GameBalanceFormula::Minus, -2.7, 0).CalculateToInt(1), -2);
    EXPECT_EQ(Formula(GameBalanceFormula::Plus, 2.7, 0).CalculateToInt(1), 2);
    EXPECT_EQ(Formula(GameBalanceFormula::Exponent, 1, 10).CalculateToInt(100), INT_MAX);
    EXPECT_EQ(Formula(GameBalanceFormula::Exponent, -1, 10).CalculateToInt(100), INT_MIN);
    EXPECT_FLOAT_EQ(Formula(GameBalanceFormula::Plus, 2.5, 0).CalculateToFloat(1), 2.5f);
}

// The older keys still fill the current fields: manualValues loads into presetValues, and
// useLastWhenOutOfRange into useLastWhenOutOfRangeOfPreset. An enum field may be written as a name
// or as its number, so assets of either form load; 20 is Nearest5_10 and 2 is Plus.
TEST(GameBalancePropertyConfig, ReadsAuthoredFieldsWithTheirFormerNames) {
    const OrvelCore::Game::Configs::AuthoredRecord<GameBalancePropertyConfig> record(
        Engine::Json::Parse(R"({"formula": "Preset", "round": 20, "manualValues": [1, 2],
                                "useLastWhenOutOfRange": false, "measuringUnit": "m/s",
                                "provideMeasuringUnits": true})"),
        "Upgrade.json");
    const GameBalancePropertyConfig config = record.Make();
    EXPECT_TRUE(config.IsPreset());
    EXPECT_EQ(config.round, Round::Nearest5_10);
    EXPECT_EQ(config.presetValues, (std::vector<double>{1, 2}));
    EXPECT_FALSE(config.useLastWhenOutOfRangeOfPreset);
    EXPECT_TRUE(config.ProvideMeasuringUnits());
    EXPECT_EQ(config.measuringUnit, "m/s");

    const OrvelCore::Game::Configs::AuthoredRecord<GameBalancePropertyConfig> numbers(
        Engine::Json::Parse(R"({"formula": 2, "round": 20, "start": 4})"), "Upgrade.json");
    const GameBalancePropertyConfig byNumber = numbers.Make();
    EXPECT_EQ(byNumber.formula, GameBalanceFormula::Plus);
    EXPECT_EQ(byNumber.round, Round::Nearest5_10);

    // Numbers that are none of the values are named and leave the defaults: no formula, no rounding.
    Log::Capture log;
    // Built after the capture is opened, so errors are caught whether they arise in the
    // constructor or in Make.
    const OrvelCore::Game::Configs::AuthoredRecord<GameBalancePropertyConfig> unknown(
        Engine::Json::Parse(R"({"formula": 7, "round": 7, "start": 4})"), "Upgrade.json");
    const GameBalancePropertyConfig kept = unknown.Make();
    EXPECT_EQ(static_cast<int>(kept.formula), 0);
    EXPECT_EQ(kept.round, Round::None);
    // The default formula 0 is no member, yet level 1 still gives the authored start of 4.
    EXPECT_DOUBLE_EQ(kept.Calculate(1), 4);
    EXPECT_TRUE(log.Contains(Log::Level::Error,
                             "Upgrade.json: field \"formula\": expected one of the values, found 7"));
    EXPECT_TRUE(log.Contains(Log::Level::Error,
                             "Upgrade.json: field \"round\": expected one of the values, found 7"));
}

} // namespace
