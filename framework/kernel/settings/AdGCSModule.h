#pragma once

#include "framework/kernel/config/PlatformDecoupledConfigs.h"
#include "framework/kernel/settings/GameCoreSettingsModule.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelCore::Game::GameSettings {

// Base of the ad format modules: from which level the format may run, and its placement names.
template <typename TPlacementNames>
class AdGCSModule : public GameCoreSettingsModule {
public:
    // The first level number (from 1) at which the format may run; -1 allows every level.
    Configs::IntPlatformDecoupledConfig startsFromLevel{-1};
    TPlacementNames placementNames;

    std::string description() const override { return "Ad Settings"; }

    static void Describe(Engine::ClassInfo<AdGCSModule, GameCoreSettingsModule>& c) {
        c.Field("startsFromLevel", &AdGCSModule::startsFromLevel)
            .Field("placementNames", &AdGCSModule::placementNames);
    }
};

} // namespace OrvelCore::Game::GameSettings
