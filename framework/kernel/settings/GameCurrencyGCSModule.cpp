/*
 * Looks up donate button configs by id and describes the fields that the currency modules have in
 * common.
 */
#include "framework/kernel/settings/GameCurrencyGCSModule.h"

namespace OrvelCore::Game::GameSettings {

Configs::DataConfigs::DonateButtonDataConfig*
GameCurrencyGCSModule::GetDonateButtonConfigBy(std::string_view id) const {
    for (const auto& config : donateButtonConfigs) {
        // The null test must come first: an entry may hold no asset, and reading its id would then
        // dereference null. Such entries are skipped, and with two configs of one id the earlier
        // one wins.
        if (config != nullptr && config->id == id) {
            return config.get();
        }
    }
    // Reached for an empty list as well as for an unknown id.
    return nullptr;
}

void GameCurrencyGCSModule::Describe(Engine::ClassInfo<GameCurrencyGCSModule, GameCoreSettingsModule>& c) {
    using Self = GameCurrencyGCSModule;
    // No class name is set here, because label() is still pure virtual and this base cannot be
    // instantiated on its own.
    c.Field("currencyName", &Self::currencyName)
        .Field("startAmount", &Self::startAmount)
        .Field("splitEarnedAndCollected", &Self::splitEarnedAndCollected)
        .Field("iconTextCode", &Self::iconTextCode)
        .Field("notEnoughPopUpText", &Self::notEnoughPopUpText)
        .Field("hideDisplayAtZeroAmount", &Self::hideDisplayAtZeroAmount)
        .Field("enablePool3D", &Self::enablePool3D)
        .Field("template3D", &Self::template3D)
        .Field("enableScatter", &Self::enableScatter)
        .Field("scatterDataConfig", &Self::scatterDataConfig)
        .Field("enableDonateButtons", &Self::enableDonateButtons)
        .Field("donateButtonConfigs", &Self::donateButtonConfigs);
}

} // namespace OrvelCore::Game::GameSettings
