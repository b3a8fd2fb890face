#pragma once

namespace OrvelCore::Game::Configs::DataConfigs {

// Registers the framework's data config classes under their class names, so authored files may name
// them ("type": "BoosterDataConfig"). Safe to call more than once.
void RegisterDataConfigTypes();

} // namespace OrvelCore::Game::Configs::DataConfigs
