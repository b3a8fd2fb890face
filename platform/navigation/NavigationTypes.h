#pragma once

namespace Navigation {

// Registers "NavHost" and "NavAgent" by name, so authored files can use them and copies keep them.
// Calling it again does nothing.
void RegisterNavigationTypes();

} // namespace Navigation
