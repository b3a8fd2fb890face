#pragma once

namespace OrvelCore::Game::Levels {

// Registers the level system's components and the level collections, so that authored scenes,
// templates and settings may hold them.
void RegisterLevelTypes();

} // namespace OrvelCore::Game::Levels
