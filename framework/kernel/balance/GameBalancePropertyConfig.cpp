/*
 * Turns a level into a balance value by one of two paths: a preset reads its table, while a
 * formula goes through the calculator with base level 1 and is then snapped by RoundValue. An
 * unknown formula or a result that is no number is logged and replaced by the start value. The int
 * and float variants only convert what Calculate returns.
 */
#include "framework/kernel/balance/GameBalancePropertyConfig.h"

#include "foundation/tools/NumberExtensions.h"
#include "framework/kernel/balance/GameBalanceValueCalculator.h"
#include "platform/log/Log.h"

#include <cmath>

namespace OrvelCore::Game::Balance {

namespace {

using Round = GameBalancePropertyConfig::Round;

// The snapping step of the mode for the value; 0 when the mode snaps nothing.
float StepFor(Round round, double value) {
    switch (round) {
    case Round::Nearest1:
        return 1.0f;
    case Round::Nearest5:
        return 5.0f;
    case Round::Nearest10:
        return 10.0f;
    case Round::Nearest50:
        return 50.0f;
    case Round::Nearest100:
        return 100.0f;
    case Round::Nearest500:
        return 500.0f;
    case Round::Nearest1000:
        return 1000.0f;
    case Round::Nearest5_10:
        return value <= 100.0 ? 5.0f : 10.0f;
    case Round::Nearest5_10_50:
        // The sign counts in these comparisons: 2000 takes step 50 here, but -2000 takes step 5.
        return value <= 100.0 ? 5.0f : value <= 1000.0 ? 10.0f : 50.0f;
    case Round::Nearest5_10_50_100:
        return value <= 100.0 ? 5.0f : value <= 1000.0 ? 10.0f : value <= 10000.0 ? 50.0f : 100.0f;
    case Round::Nearest5_50_100:
        return value <= 100.0 ? 5.0f : value <= 1000.0 ? 50.0f : 100.0f;
    case Round::Nearest5_50_500:
        return value <= 100.0 ? 5.0f : value <= 1000.0 ? 50.0f : 500.0f;
    case Round::Nearest5_50_500_5000:
        return value <= 100.0 ? 5.0f : value <= 1000.0 ? 50.0f : value <= 10000.0 ? 500.0f : 5000.0f;
    case Round::Nearest500_2500_5000:
        return value <= 10000.0 ? 500.0f : value <= 100000.0 ? 2500.0f : 5000.0f;
    case Round::None:
        break;
    }
    return 0.0f;
}

} // namespace

double GameBalancePropertyConfig::Calculate(int level) const {
    if (IsPreset()) {
        if (presetValues.empty()) {
            return 0.0;
        }
        const std::size_t length = presetValues.size();
        // The index stays 1-based until the final subtraction. With three values, levels 0 and 1
        // read entry 0, and level 7 is cut to 3 and reads entry 2. Raising low levels to 1 before
        // the cast matters, as a negative int would turn into a huge size and pick the last entry.
        std::size_t index = level < 1 ? 1 : static_cast<std::size_t>(level);
        if (index > length) {
            // The flag decides only whether the overrun is logged; the value is the same either
            // way.
            if (!useLastWhenOutOfRangeOfPreset) {
                Log::Error(
                    Log::Format("Balance preset has {0} values, none for level {1}; its last value is used",
                                length, level));
            }
            index = length;
        }
        return presetValues[index - 1];
    }
    // The calculator throws for such a formula, so it is caught here first. Below level 2 the
    // calculator returns before it looks at the formula, so no check is needed.
    if (level >= 2 && !GameBalanceValueCalculator::IsFormula(formula)) {
        Log::Error(
            Log::Format("Balance config has no formula {0} (\"formula\"); level {1} takes its start value",
                        static_cast<int>(formula), level));
        return RoundValue(start);
    }
    const double value = GameBalanceValueCalculator::Calculate(formula, start, step, stepGrowthRate,
                                                               stepGrowthAcceleration, 1, level);
    // Comes from a negative step with a fractional exponent, for example: step -2 and rate 0.5 at
    // level 2 ask for the square root of -2.
    if (std::isnan(value)) {
        Log::Error(
            Log::Format("Balance formula gives no number at level {0}; the start value is used", level));
        return RoundValue(start);
    }
    return RoundValue(value);
}

int GameBalancePropertyConfig::CalculateToInt(int level) const {
    return Tools::NumberExtensions::TruncateToInt(Calculate(level));
}

float GameBalancePropertyConfig::CalculateToFloat(int level) const {
    return static_cast<float>(Calculate(level));
}

double GameBalancePropertyConfig::RoundValue(double value) const {
    const float snap = StepFor(round, value);
    if (snap == 0.0f) {
        return value;
    }
    return Tools::NumberExtensions::RoundToNearest(value, snap);
}

void GameBalancePropertyConfig::Describe(Engine::ClassInfo<GameBalancePropertyConfig>& c) {
    using Self = GameBalancePropertyConfig;
    // Each Alias belongs to the Field just before it, so keep the pairs together.
    c.Field("start", &Self::start)
        .Field("step", &Self::step)
        .Field("stepGrowthRate", &Self::stepGrowthRate)
        .Field("stepGrowthAcceleration", &Self::stepGrowthAcceleration)
        .Field("formula", &Self::formula)
        .Field("round", &Self::round)
        .Field("presetValues", &Self::presetValues)
        .Alias("manualValues")
        .Field("useLastWhenOutOfRangeOfPreset", &Self::useLastWhenOutOfRangeOfPreset)
        .Alias("useLastWhenOutOfRange")
        .Field("provideMeasuringUnits", &Self::provideMeasuringUnits)
        .Field("measuringUnit", &Self::measuringUnit);
}

} // namespace OrvelCore::Game::Balance
