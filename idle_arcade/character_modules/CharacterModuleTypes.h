#pragma once

namespace OrvelSDK::Modules::IdleArcade::Characters {

// Registers the movement, speed, standing-point, waiting, emoji and paying-animation modules by name
// with their authored fields (the abstract ones are not placed on their own).
void RegisterCharacterModuleTypes();

} // namespace OrvelSDK::Modules::IdleArcade::Characters
