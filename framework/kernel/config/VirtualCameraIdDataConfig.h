#pragma once

#include "framework/kernel/config/IdDataConfig.h"

namespace OrvelCore::Game::Configs::DataConfigs {

// Names a virtual camera by its id.
class VirtualCameraIdDataConfig : public IdDataConfig {};

} // namespace OrvelCore::Game::Configs::DataConfigs
