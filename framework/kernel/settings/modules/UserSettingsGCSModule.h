#pragma once

#include "framework/kernel/config/PlatformDecoupledConfigs.h"
#include "framework/kernel/settings/GameCoreSettingsModule.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string>

namespace OrvelCore::Game::GameSettings {

// Settings the player controls: which switches the settings dialog offers, and the privacy policy.
class UserSettingsGCSModule : public GameCoreSettingsModule {
public:
    Configs::BoolPlatformDecoupledConfig availableMusic{false};
    Configs::BoolPlatformDecoupledConfig availableSounds{false};
    Configs::BoolPlatformDecoupledConfig availableHaptic{false};
    Configs::BoolPlatformDecoupledConfig availableGameInfo{false};
    // The project context binds the privacy-policy command.
    Configs::BoolPlatformDecoupledConfig useOrvelPrivacyPolicy{false};
    std::string orvelPrivacyPolicyLink = "https://orvelgames.com/privacy-policy";

    std::string label() const override { return "UserSettings"; }
    std::string description() const override { return "Settings controlled by a user/player."; }

    bool IsUseOrvelPrivacyPolicy() const { return useOrvelPrivacyPolicy.value(); }

    static void Describe(Engine::ClassInfo<UserSettingsGCSModule, GameCoreSettingsModule>& c);
};

} // namespace OrvelCore::Game::GameSettings
