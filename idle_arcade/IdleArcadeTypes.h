#pragma once

namespace OrvelSDK::Modules::IdleArcade {

// Registers every authored class of the idle-arcade module by name (once): characters and their
// modules, navigation, settings, installers and effect items. The start-up calls it after the
// framework's registration.
void RegisterIdleArcadeTypes();

} // namespace OrvelSDK::Modules::IdleArcade
