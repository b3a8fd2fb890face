/*
 * Defines the skill ranks, numbered upwards from None at 0 to Hacker at 5, with a table of their
 * text names.
 */
#pragma once

#include "platform/engine/assets/FieldCodec.h"

#include <string_view>
#include <utility>

namespace OrvelCore::Game::GameSettings {

// The player's skill rank as the difficulty tuner estimates it.
enum class UserRank { None = 0, Newbie = 1, Trainee = 2, Virtuoso = 3, Expert = 4, Hacker = 5 };

} // namespace OrvelCore::Game::GameSettings

template <>
struct Engine::EnumNames<OrvelCore::Game::GameSettings::UserRank> {
    using UserRank = OrvelCore::Game::GameSettings::UserRank;
    // Has one row for each enumerator; a rank added above needs a row here to have a name.
    static constexpr std::pair<UserRank, std::string_view> values[] = {
        {UserRank::None, "None"},         {UserRank::Newbie, "Newbie"}, {UserRank::Trainee, "Trainee"},
        {UserRank::Virtuoso, "Virtuoso"}, {UserRank::Expert, "Expert"}, {UserRank::Hacker, "Hacker"},
    };
};
