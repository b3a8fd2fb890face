/*
 * Carries the settings of the boosters: a switch that can differ by platform and a list of
 * references to booster data assets, both described to the asset system under the class's
 * registered name.
 */
#pragma once

#include "framework/kernel/config/BoosterDataConfig.h"
#include "framework/kernel/config/PlatformDecoupledConfigs.h"
#include "framework/kernel/settings/GameCoreSettingsModule.h"
#include "platform/engine/assets/ClassInfo.h"

#include <vector>

namespace OrvelCore::Game::GameSettings {

// Boosters: bound only when the module is present and enabled.
class BoostersGCSModule : public GameCoreSettingsModule {
public:
    // Starts as false, so adding the module without authoring this value leaves the boosters off.
    Configs::BoolPlatformDecoupledConfig enable{false};
    std::vector<Engine::AssetRef<Configs::DataConfigs::BoosterDataConfig>> dataConfigs;

    std::string label() const override { return "Boosters"; }
    std::string description() const override { return "Boosters settings"; }

    static void Describe(Engine::ClassInfo<BoostersGCSModule, GameCoreSettingsModule>& c) {
        c.Name("BoostersGCSModule");
        c.Field("enable", &BoostersGCSModule::enable).Field("dataConfigs", &BoostersGCSModule::dataConfigs);
    }
};

} // namespace OrvelCore::Game::GameSettings
