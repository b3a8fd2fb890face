/*
 * Defines the choice of tick for a behaviour, along with the text name of each choice.
 */
#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/assets/FieldCodec.h"

namespace OrvelCore::Tools {

// Which tick drives a behaviour.
enum class UpdateMethod {
    None = 0,
    Frame = 1,
    LateFrame = 2,
    PhysicsStep = 3,
};

} // namespace OrvelCore::Tools

// Written by hand apart from the enum, so a new enumerator needs its own pair here.
template <>
struct Engine::EnumNames<OrvelCore::Tools::UpdateMethod> {
    using UpdateMethod = OrvelCore::Tools::UpdateMethod;
    static constexpr std::pair<UpdateMethod, std::string_view> values[] = {
        {UpdateMethod::None, "None"},
        {UpdateMethod::Frame, "Frame"},
        {UpdateMethod::LateFrame, "LateFrame"},
        {UpdateMethod::PhysicsStep, "PhysicsStep"},
    };
};
