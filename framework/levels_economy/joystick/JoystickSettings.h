#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "framework/kernel/settings/Settings.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/FieldCodec.h"
#include "platform/engine/math/Vector.h"

namespace OrvelCore::Game::GameSettings {

// How the joystick turns touches into directions (see JoystickController).
class JoystickSettings : public Settings<JoystickSettings> {
public:
    // When the joystick's view is shown; read by the views.
    enum class Visibility { None = 0, User = 1, Full = 2 };
    // How the deflection maps to the output.
    enum class Stiffness { None = 0, Semi = 1, Full = 2 };

    Visibility visibility = Visibility::User;
    // When false, every new touch starts from defaultDirection again.
    bool useLastDirection = true;
    Engine::Vector2 defaultDirection{0.0f, -1.0f};
    // Restricts the screen direction to the sector angleMinMax (degrees) measured from origin.
    bool clampAngles = false;
    Engine::Vector2 origin{0.0f, 1.0f};
    Engine::Vector2 angleMinMax{-180.0f, 180.0f};
    bool activateAtStart = true;
    // Comma-separated state ids.
    std::string activateOnState;
    std::string deactivateOnState;
    // Stick radius in canvas units.
    float radius = 40.0f;
    // Screen pixels the finger must travel from the down point before the joystick acts.
    float offsetToEnable = 5.0f;
    // Drags the down point along when the finger goes beyond the radius.
    bool followWhenOutside = true;
    // Euler degrees turning the screen direction (x, y, 0) into the world; the default gives (x, 0, y).
    Engine::Vector3 rotateScreenToWorld{90.0f, 0.0f, 0.0f};
    Stiffness stiffness = Stiffness::None;
    // In the None mode a normalised deviation below x becomes 0, above y becomes 1.
    Engine::Vector2 deviationExtremes{0.0f, 1.0f};

    bool IsStiffnessNone() const { return stiffness == Stiffness::None; }

    static void Describe(Engine::ClassInfo<JoystickSettings, Settings<JoystickSettings>>& c);
};

} // namespace OrvelCore::Game::GameSettings

template <>
struct Engine::EnumNames<OrvelCore::Game::GameSettings::JoystickSettings::Visibility> {
    using Visibility = OrvelCore::Game::GameSettings::JoystickSettings::Visibility;
    static constexpr std::pair<Visibility, std::string_view> values[] = {
        {Visibility::None, "None"},
        {Visibility::User, "User"},
        {Visibility::Full, "Full"},
    };
};

template <>
struct Engine::EnumNames<OrvelCore::Game::GameSettings::JoystickSettings::Stiffness> {
    using Stiffness = OrvelCore::Game::GameSettings::JoystickSettings::Stiffness;
    static constexpr std::pair<Stiffness, std::string_view> values[] = {
        {Stiffness::None, "None"},
        {Stiffness::Semi, "Semi"},
        {Stiffness::Full, "Full"},
    };
};
