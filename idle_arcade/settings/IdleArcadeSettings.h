/*
 * Holds the module-wide options as plain fields with defaults, which code reads and data can
 * override through the names registered in Describe. The main character's switches sit in a nested
 * struct with its own Describe, so they form one object inside these settings. Templates and
 * assets are held as references, and their types are only forward-declared here.
 */
#pragma once

#include "framework/kernel/config/AssetRef.h"
#include "framework/kernel/config/ConfigForwardDeclarations.h"
#include "framework/kernel/config/PlatformDecoupledConfig.h"
#include "framework/kernel/config/TemplateRef.h"
#include "framework/kernel/settings/Settings.h"
#include "idle_arcade/declarations/IAForwardDeclarations.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/tween/Ease.h"

#include <string>

namespace OrvelCore::Game::Configs::DataConfigs {
// The name is enough to declare the reference below; code that uses the config itself must include
// its full header.
class UpgradePropertyDataConfig;
}

namespace OrvelSDK::Modules::IdleArcade::ModuleSettings {

// The module's general settings: effects, pop-up tweens, pointers, the default payment and the main
// character's options.
class IdleArcadeSettings : public OrvelCore::Game::GameSettings::Settings<IdleArcadeSettings> {
public:
    // All three switches start off, so each behaviour has to be turned on in data.
    struct MainCharacter {
        OrvelCore::Game::Configs::PlatformDecoupledConfig<bool> enableSpawnSpots{false};
        bool allowToPayWhenHoldingProducts = false;
        bool moveAwayFromCenterWhenPaying = false;

        static void Describe(Engine::ClassInfo<MainCharacter>& c);
    };

    static void Describe(Engine::ClassInfo<IdleArcadeSettings,
                                           OrvelCore::Game::GameSettings::Settings<IdleArcadeSettings>>& c);

    std::string confettiVfxId;
    OrvelCore::Game::Configs::AssetRef<Engine::Sprite> processingIcon;
    MainCharacter mainCharacter;
    float popUpAppearDuration = 0.3f; // seconds
    Tween::Ease popUpAppearEase = Tween::Ease::OutQuad;
    float popUpDisappearDuration = 0.3f; // seconds
    Tween::Ease popUpDisappearEase = Tween::Ease::InBack;
    float popUpMinRepeatInterval = 1.0f; // seconds
    OrvelCore::Game::Configs::TemplateRef<Hints::ForwardPointer> forwardPointer;
    OrvelCore::Game::Configs::TemplateRef<Hints::DownPointer> downPointer;
    OrvelCore::Game::Configs::AssetRef<OrvelCore::Game::Configs::DataConfigs::UpgradePropertyDataConfig>
        defaultPaymentConfig;
};

} // namespace OrvelSDK::Modules::IdleArcade::ModuleSettings
