/*
 * Specialises Engine::EnumNames for the brain's update mode and blend style, each with a constexpr
 * table pairing values with text. A new enumerator needs its own row in the table.
 */
#pragma once

#include <string_view>
#include <utility>

#include "platform/camera_rig/CameraBrain.h"
#include "platform/engine/assets/FieldCodec.h"

// The names authored files give the rig's enumerations.

template <>
struct Engine::EnumNames<CameraRig::BrainUpdateMethod> {
    static constexpr std::pair<CameraRig::BrainUpdateMethod, std::string_view> values[] = {
        {CameraRig::BrainUpdateMethod::FixedUpdate, "FixedUpdate"},
        {CameraRig::BrainUpdateMethod::LateUpdate, "LateUpdate"},
    };
};

// The text is independent of the enumerator's spelling, so renaming one in code leaves these
// strings unchanged.
template <>
struct Engine::EnumNames<CameraRig::BlendDefinition::Style> {
    static constexpr std::pair<CameraRig::BlendDefinition::Style, std::string_view> values[] = {
        {CameraRig::BlendDefinition::Style::Cut, "Cut"},
        {CameraRig::BlendDefinition::Style::EaseInOut, "EaseInOut"},
    };
};
