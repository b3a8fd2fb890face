/*
 * Registers the joystick settings with the engine's class description, pairing each setting's name
 * with the member that holds it.
 */
#include "framework/levels_economy/joystick/JoystickSettings.h"

namespace OrvelCore::Game::GameSettings {

void JoystickSettings::Describe(Engine::ClassInfo<JoystickSettings, Settings<JoystickSettings>>& c) {
    c.Name("JoystickSettings");
    // The name and the member pointer are separate arguments, so renaming a C++ member leaves its
    // registered name as it was. A new setting needs its own entry here to be registered; the
    // initial values come from the member initialisers in the class.
    c.Field("visibility", &JoystickSettings::visibility)
        .Field("useLastDirection", &JoystickSettings::useLastDirection)
        .Field("defaultDirection", &JoystickSettings::defaultDirection)
        .Field("clampAngles", &JoystickSettings::clampAngles)
        .Field("origin", &JoystickSettings::origin)
        .Field("angleMinMax", &JoystickSettings::angleMinMax)
        .Field("activateAtStart", &JoystickSettings::activateAtStart)
        .Field("activateOnState", &JoystickSettings::activateOnState)
        .Field("deactivateOnState", &JoystickSettings::deactivateOnState)
        .Field("radius", &JoystickSettings::radius)
        .Field("offsetToEnable", &JoystickSettings::offsetToEnable)
        .Field("followWhenOutside", &JoystickSettings::followWhenOutside)
        .Field("rotateScreenToWorld", &JoystickSettings::rotateScreenToWorld)
        .Field("stiffness", &JoystickSettings::stiffness)
        .Field("deviationExtremes", &JoystickSettings::deviationExtremes);
}

} // namespace OrvelCore::Game::GameSettings
