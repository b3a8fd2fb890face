/*
 * Computes a value from a level with one of three growth formulas. Calculate settles level 0 and
 * the levels up to the base itself, then hands the rest to the chosen formula, and all three share
 * the same growth term.
 */
#include "framework/kernel/balance/GameBalanceValueCalculator.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace OrvelCore::Game::Balance {

namespace {

// (level - 1) ^ acceleration, with the level taken as a double so that no int arithmetic wraps.
double GrowthSteps(int targetLevel, double stepGrowthAcceleration) {
    // At level 4 this is 3 with acceleration 1 and 9 with acceleration 2.
    return std::pow(static_cast<double>(targetLevel) - 1.0, stepGrowthAcceleration);
}

} // namespace

double GameBalanceValueCalculator::Calculate(GameBalanceFormula formula, double baseValue, double stepValue,
                                             double stepGrowthRate, double stepGrowthAcceleration,
                                             int baseLevel, int targetLevel) {
    // Has to precede the next test, which would give baseValue for level 0 when the base level is
    // 1.
    if (targetLevel == 0) {
        return 0.0;
    }
    if (targetLevel <= baseLevel) {
        return baseValue;
    }
    switch (formula) {
    case GameBalanceFormula::Exponent:
        return Exponent(targetLevel, baseValue, stepValue, stepGrowthRate, stepGrowthAcceleration);
    case GameBalanceFormula::Plus:
        return Plus(targetLevel, baseValue, stepValue, stepGrowthRate, stepGrowthAcceleration);
    case GameBalanceFormula::Minus:
        return Minus(targetLevel, baseValue, stepValue, stepGrowthRate, stepGrowthAcceleration);
    // Preset ends up here too, although it is a member of the enum.
    default:
        throw std::out_of_range(
            "Specified argument was out of the range of valid values. (Parameter 'formula')"
            " Actual value was " +
            std::to_string(static_cast<int>(formula)) + ".");
    }
}

double GameBalanceValueCalculator::Exponent(int targetLevel, double baseValue, double stepValue,
                                            double stepGrowthRate, double stepGrowthAcceleration) {
    // The rate scales the exponent, not the result: base 100, step 1.5 and acceleration 1 at level
    // 3 give 225 with rate 1 and 150 with rate 0.5.
    return baseValue * std::pow(stepValue, GrowthSteps(targetLevel, stepGrowthAcceleration) * stepGrowthRate);
}

double GameBalanceValueCalculator::Plus(int targetLevel, double baseValue, double stepValue,
                                        double stepGrowthRate, double stepGrowthAcceleration) {
    return baseValue + GrowthSteps(targetLevel, stepGrowthAcceleration) * stepValue * stepGrowthRate;
}

double GameBalanceValueCalculator::Minus(int targetLevel, double baseValue, double stepValue,
                                         double stepGrowthRate, double stepGrowthAcceleration) {
    // There is no lower bound: base 10, step 5, rate 1 and acceleration 1 at level 4 give -5.
    return baseValue - GrowthSteps(targetLevel, stepGrowthAcceleration) * stepValue * stepGrowthRate;
}

// Keep in step with the switch in Calculate, as GameBalancePropertyConfig relies on it to avoid
// the throw.
bool GameBalanceValueCalculator::IsFormula(GameBalanceFormula formula) {
    return formula == GameBalanceFormula::Exponent || formula == GameBalanceFormula::Plus ||
           formula == GameBalanceFormula::Minus;
}

} // namespace OrvelCore::Game::Balance
