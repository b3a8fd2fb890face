/*
 * Defines the loop modes for levels together with the table that pairs each mode with its text
 * name.
 */
#pragma once

#include "platform/engine/assets/FieldCodec.h"

#include <string_view>
#include <utility>

namespace OrvelCore::Game::GameSettings {

// How levels repeat after the last story level.
enum class LoopType { Repeat = 0, RandomAfterFirst = 1 };

} // namespace OrvelCore::Game::GameSettings

// Sits outside the enum's namespace because it specializes an Engine template; a new mode needs a
// row here too.
template <>
struct Engine::EnumNames<OrvelCore::Game::GameSettings::LoopType> {
    using LoopType = OrvelCore::Game::GameSettings::LoopType;
    static constexpr std::pair<LoopType, std::string_view> values[] = {
        {LoopType::Repeat, "Repeat"},
        {LoopType::RandomAfterFirst, "RandomAfterFirst"},
    };
};
