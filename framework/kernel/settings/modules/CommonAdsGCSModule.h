#pragma once

#include "framework/kernel/config/PlatformDecoupledConfigs.h"
#include "framework/kernel/settings/GameCoreSettingsModule.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelCore::Game::GameSettings {

// What all ad formats share.
class CommonAdsGCSModule : public GameCoreSettingsModule {
public:
    // Ads start only once the remote configuration allows them.
    Configs::BoolPlatformDecoupledConfig startViaRemoteConfig{false};

    std::string label() const override { return "CommonAdsSettings"; }
    std::string description() const override { return "Common Ads Settings"; }

    static void Describe(Engine::ClassInfo<CommonAdsGCSModule, GameCoreSettingsModule>& c) {
        c.Name("CommonAdsGCSModule");
        c.Field("startViaRemoteConfig", &CommonAdsGCSModule::startViaRemoteConfig);
    }
};

} // namespace OrvelCore::Game::GameSettings
