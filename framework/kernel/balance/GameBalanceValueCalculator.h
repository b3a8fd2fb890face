#pragma once

#include "framework/kernel/balance/GameBalanceFormula.h"

namespace OrvelCore::Game::Balance {

// The formulas from a level to a value, in double precision. The growth term counts from level 1:
// every formula uses (level - 1), whatever the base level.
class GameBalanceValueCalculator {
public:
    // 0 at level 0; baseValue at every level up to baseLevel (negative levels too); otherwise the
    // formula's value. A formula that is no member throws std::out_of_range naming "formula" and
    // carrying its value.
    static double Calculate(GameBalanceFormula formula, double baseValue, double stepValue,
                            double stepGrowthRate, double stepGrowthAcceleration, int baseLevel,
                            int targetLevel);

    // baseValue * stepValue ^ ((level - 1) ^ acceleration * rate)
    static double Exponent(int targetLevel, double baseValue, double stepValue, double stepGrowthRate,
                           double stepGrowthAcceleration);
    // baseValue + (level - 1) ^ acceleration * stepValue * rate
    static double Plus(int targetLevel, double baseValue, double stepValue, double stepGrowthRate,
                       double stepGrowthAcceleration);
    // baseValue - (level - 1) ^ acceleration * stepValue * rate
    static double Minus(int targetLevel, double baseValue, double stepValue, double stepGrowthRate,
                        double stepGrowthAcceleration);

    // Whether the calculator computes the formula (Exponent, Plus or Minus).
    static bool IsFormula(GameBalanceFormula formula);
};

} // namespace OrvelCore::Game::Balance
