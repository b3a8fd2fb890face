#pragma once

#include "framework/kernel/config/IdDataConfig.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelCore::Game::Configs::DataConfigs {

// Names a virtual camera by its id.
class VirtualCameraIdDataConfig : public IdDataConfig {
public:
    static void Describe(Engine::ClassInfo<VirtualCameraIdDataConfig, IdDataConfig>& c) {
        c.Name("VirtualCameraIdDataConfig");
    }
};

} // namespace OrvelCore::Game::Configs::DataConfigs
