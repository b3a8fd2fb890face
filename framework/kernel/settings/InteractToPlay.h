/*
 * Defines the choice of touch that starts play, together with the text name of each value.
 */
#pragma once

#include "platform/engine/assets/FieldCodec.h"

#include <string_view>
#include <utility>

namespace OrvelCore::Game::GameSettings {

// Which first touch starts play.
enum class InteractToPlay { Down = 0, Drag = 1, Up = 2 };

} // namespace OrvelCore::Game::GameSettings

// Stands outside the namespace above because a specialization of an Engine template must be
// declared in a namespace that encloses Engine.
template <>
struct Engine::EnumNames<OrvelCore::Game::GameSettings::InteractToPlay> {
    using InteractToPlay = OrvelCore::Game::GameSettings::InteractToPlay;
    static constexpr std::pair<InteractToPlay, std::string_view> values[] = {
        {InteractToPlay::Down, "Down"},
        {InteractToPlay::Drag, "Drag"},
        {InteractToPlay::Up, "Up"},
    };
};
