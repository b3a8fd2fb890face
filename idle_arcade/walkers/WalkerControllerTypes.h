#pragma once

namespace OrvelSDK::Modules::IdleArcade::Walkers {

// Registers the module's walker controllers and the joystick's walker input by name
// ("MainCharacterSimpleWalkerController", "VisitorCharacterSimpleWalkerController",
// "ScreenJoystickCharacterInput") with their authored fields.
void RegisterWalkerControllerTypes();

} // namespace OrvelSDK::Modules::IdleArcade::Walkers
