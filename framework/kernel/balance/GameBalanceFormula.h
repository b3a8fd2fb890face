#pragma once

#include "platform/engine/assets/FieldCodec.h"

#include <string_view>
#include <utility>

namespace OrvelCore::Game::Balance {

// Which computation a balance config applies. There is no member 0: an unset formula.
enum class GameBalanceFormula { Exponent = 1, Plus = 2, Minus = 3, Preset = 4 };

} // namespace OrvelCore::Game::Balance

template <>
struct Engine::EnumNames<OrvelCore::Game::Balance::GameBalanceFormula> {
    using Formula = OrvelCore::Game::Balance::GameBalanceFormula;
    static constexpr std::pair<Formula, std::string_view> values[] = {
        {Formula::Exponent, "Exponent"},
        {Formula::Plus, "Plus"},
        {Formula::Minus, "Minus"},
        {Formula::Preset, "Preset"},
    };
};
