#pragma once

#include "platform/engine/assets/Asset.h"

namespace OrvelCore::Game::Configs::DataConfigs {

// Base of the small authored data assets (one per booster, upgrade, donate button, theme, ...).
class DataConfig : public Engine::Asset {};

} // namespace OrvelCore::Game::Configs::DataConfigs
