#pragma once

#include "framework/kernel/config/DataConfig.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string>

namespace OrvelCore::Game::Configs::DataConfigs {

// A data config that names something by a typed id.
class IdDataConfig : public DataConfig {
public:
    std::string id;

    static void Describe(Engine::ClassInfo<IdDataConfig, DataConfig>& c) {
        c.Name("IdDataConfig");
        c.Field("id", &IdDataConfig::id);
    }
};

} // namespace OrvelCore::Game::Configs::DataConfigs
