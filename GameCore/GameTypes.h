#pragma once

namespace GameCore {

// Registers the game's own component, settings and data config classes by name, for its scene
// files, templates and settings. Repeated calls do nothing.
void RegisterGameTypes();

} // namespace GameCore
