#pragma once

#include "framework/kernel/config/AssetRef.h"
#include "framework/kernel/config/ConfigForwardDeclarations.h"
#include "framework/kernel/config/DataConfig.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string>

namespace OrvelCore::Game::Configs::DataConfigs {

// One booster: its texts and icon, how many a rewarded video earns and a fresh save holds, and its
// strength.
class BoosterDataConfig : public DataConfig {
public:
    std::string id;
    std::string label;
    std::string description;
    AssetRef<Engine::Sprite> icon;
    int earnAmount = 0;
    int startAmount = 0;
    float value = 0.0f;

    static void Describe(Engine::ClassInfo<BoosterDataConfig, DataConfig>& c);
};

} // namespace OrvelCore::Game::Configs::DataConfigs
