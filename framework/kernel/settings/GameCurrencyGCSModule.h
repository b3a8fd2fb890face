#pragma once

#include "framework/kernel/config/ConfigForwardDeclarations.h"
#include "framework/kernel/config/DonateButtonDataConfig.h"
#include "framework/kernel/config/GameCurrencyScatterDataConfig.h"
#include "framework/kernel/config/PlatformDecoupledConfigs.h"
#include "framework/kernel/config/TemplateRef.h"
#include "framework/kernel/settings/GameCoreSettingsModule.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace OrvelCore::Game::GameSettings {

// Base of the five currency modules: the currency's name, start amount, texts, 3D pieces, scatter and
// donate buttons.
class GameCurrencyGCSModule : public GameCoreSettingsModule {
public:
    std::string currencyName;
    // The amount on a fresh save.
    Configs::IntPlatformDecoupledConfig startAmount{0};
    bool splitEarnedAndCollected = false;
    // Rich-text icon code placed in labels.
    std::string iconTextCode;
    // Empty: no not-enough pop-up.
    std::string notEnoughPopUpText;
    bool hideDisplayAtZeroAmount = false;
    bool enablePool3D = false;
    Configs::TemplateRef<Currencies::GameCurrency3DView> template3D;
    bool enableScatter = false;
    Engine::AssetRef<Configs::DataConfigs::GameCurrencyScatterDataConfig> scatterDataConfig;
    bool enableDonateButtons = false;
    std::vector<Engine::AssetRef<Configs::DataConfigs::DonateButtonDataConfig>> donateButtonConfigs;

    std::string description() const override { return "Settings for game currency."; }

    std::string iconTextCodeWithSpace() const { return iconTextCode + " "; }
    // The first donate button config with that id (exact comparison), or nullptr.
    Configs::DataConfigs::DonateButtonDataConfig* GetDonateButtonConfigBy(std::string_view id) const;
    bool IsEnablePool3D() const { return enablePool3D; }
    bool IsEnableScatter() const { return enableScatter; }
    bool IsEnableDonateButtons() const { return enableDonateButtons; }

    static void Describe(Engine::ClassInfo<GameCurrencyGCSModule, GameCoreSettingsModule>& c);
};

} // namespace OrvelCore::Game::GameSettings
