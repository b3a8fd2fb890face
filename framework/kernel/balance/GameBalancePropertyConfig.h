#pragma once

#include "framework/kernel/balance/GameBalanceFormula.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace OrvelCore::Game::Balance {

// A value by level, authored in data: a growth formula from `start` at level 1, snapped by a
// rounding mode, or a preset table by level. Computed on demand, never stored.
class GameBalancePropertyConfig {
public:
    // How formula results are snapped; the number in a name is the step, or the steps from small to
    // large values. The bounds between steps are inclusive (100 itself uses the smaller step).
    enum class Round {
        None = 0,
        Nearest1 = 1,
        Nearest5 = 10,
        Nearest5_10 = 20,
        Nearest5_10_50 = 30,
        Nearest5_10_50_100 = 40,
        Nearest5_50_100 = 50,
        Nearest5_50_500 = 60,
        Nearest5_50_500_5000 = 70,
        Nearest10 = 100,
        Nearest50 = 200,
        Nearest100 = 300,
        Nearest500 = 400,
        Nearest1000 = 500,
        Nearest500_2500_5000 = 550,
    };

    double start = 0.0;
    double step = 0.0;
    double stepGrowthRate = 1.0;
    double stepGrowthAcceleration = 1.0;
    // 0 (no member): no formula set.
    GameBalanceFormula formula = static_cast<GameBalanceFormula>(0);
    Round round = Round::None;
    std::vector<double> presetValues;
    bool useLastWhenOutOfRangeOfPreset = true;
    bool provideMeasuringUnits = false;
    // For display only.
    std::string measuringUnit;

    // The value at the level. Preset: the table's entry for the level (level 1 and below: the first);
    // past the table's end its last entry; an empty table 0. A formula: its result, rounded. A formula
    // that is no member, at level 2 or more, is logged as an error and gives `start`, rounded; so does a
    // result that is not a number. Levels 0 and 1 give 0 and `start`.
    double Calculate(int level) const;
    // Calculate truncated toward zero, held at the int range (NaN: 0).
    int CalculateToInt(int level) const;
    float CalculateToFloat(int level) const;
    bool IsPreset() const { return formula == GameBalanceFormula::Preset; }
    bool ProvideMeasuringUnits() const { return provideMeasuringUnits; }

    // The value snapped by `round`; a mode that is no member leaves it unchanged.
    double RoundValue(double value) const;

    // The authored fields; "manualValues" and "useLastWhenOutOfRange" are the former names of the
    // preset fields.
    static void Describe(Engine::ClassInfo<GameBalancePropertyConfig>& c);
};

} // namespace OrvelCore::Game::Balance

template <>
struct Engine::EnumNames<OrvelCore::Game::Balance::GameBalancePropertyConfig::Round> {
    using Round = OrvelCore::Game::Balance::GameBalancePropertyConfig::Round;
    static constexpr std::pair<Round, std::string_view> values[] = {
        {Round::None, "None"},
        {Round::Nearest1, "Nearest1"},
        {Round::Nearest5, "Nearest5"},
        {Round::Nearest5_10, "Nearest5_10"},
        {Round::Nearest5_10_50, "Nearest5_10_50"},
        {Round::Nearest5_10_50_100, "Nearest5_10_50_100"},
        {Round::Nearest5_50_100, "Nearest5_50_100"},
        {Round::Nearest5_50_500, "Nearest5_50_500"},
        {Round::Nearest5_50_500_5000, "Nearest5_50_500_5000"},
        {Round::Nearest10, "Nearest10"},
        {Round::Nearest50, "Nearest50"},
        {Round::Nearest100, "Nearest100"},
        {Round::Nearest500, "Nearest500"},
        {Round::Nearest1000, "Nearest1000"},
        {Round::Nearest500_2500_5000, "Nearest500_2500_5000"},
    };
};
