#pragma once

namespace OrvelCore::Game::States {

// Registers the state listener component, so that authored scenes and templates may hold it.
void RegisterStateTypes();

} // namespace OrvelCore::Game::States
