#pragma once

#include "platform/engine/assets/Asset.h"

namespace OrvelCore::Game::GameSettings {

// The root of all settings classes: an authored data asset, read-only at run time.
class SettingsAsset : public Engine::Asset {};

} // namespace OrvelCore::Game::GameSettings
