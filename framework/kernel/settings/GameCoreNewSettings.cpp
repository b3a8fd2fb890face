/*
 * Gives access to the settings modules and lists their references for the asset system. Every
 * getter takes the same path: it passes its reference and its own name to Checked, which fetches
 * the raw pointer, logs an error if it is null and returns it either way. Callers must therefore
 * test the result before using it. Describe binds the asset's field names to the same references
 * that the getters read.
 */
#include "framework/kernel/settings/GameCoreNewSettings.h"

#include "platform/log/Log.h"

namespace OrvelCore::Game::GameSettings {

namespace {

// The module, after logging that it is missing when it is.
template <typename Module>
Module* Checked(const Engine::AssetRef<Module>& module, std::string_view getter) {
    // Fetched once, so the test and the returned value concern the same pointer.
    Module* assigned = module.get();
    if (assigned == nullptr) {
        // Logged on each call, not just the first, so a getter polled every frame with its module
        // missing repeats the error every frame.
        GameCoreNewSettings::LogNotAddedModule(getter);
    }
    return assigned;
}

} // namespace

// Has to be accessible to the free function Checked, which is no member and could not call a
// private one.
void GameCoreNewSettings::LogNotAddedModule(std::string_view label) {
    // The label becomes a std::string first because a string_view cannot be joined to a literal
    // with +.
    Log::Error(std::string(label) + " module is not added");
}

// Module is deduced from the reference, so a getter wired to an unrelated module type does not
// compile. The label is plain text that no compiler checks and must be kept equal to the getter's
// name by hand.
UserSettingsGCSModule* GameCoreNewSettings::userSettings() const {
    return Checked(_userSettings, "userSettings");
}

DownloadingContentGCSModule* GameCoreNewSettings::downloadingContent() const {
    return Checked(_downloadingContent, "downloadingContent");
}

LevelsGCSModule* GameCoreNewSettings::levels() const {
    return Checked(_levels, "levels");
}

UIWindowsGCSModule* GameCoreNewSettings::uiWindows() const {
    return Checked(_uiWindows, "uiWindows");
}

BoostersGCSModule* GameCoreNewSettings::boosters() const {
    return Checked(_boosters, "boosters");
}

CommonGameCurrencyGCSModule* GameCoreNewSettings::commonGameCurrency() const {
    return Checked(_commonGameCurrency, "commonGameCurrency");
}

EnergyCurrencyGCSModule* GameCoreNewSettings::energyCurrency() const {
    return Checked(_energyCurrency, "energyCurrency");
}

SoftCurrencyGCSModule* GameCoreNewSettings::softCurrency() const {
    return Checked(_softCurrency, "softCurrency");
}

HardCurrencyGCSModule* GameCoreNewSettings::hardCurrency() const {
    return Checked(_hardCurrency, "hardCurrency");
}

XPCurrencyGCSModule* GameCoreNewSettings::xpCurrency() const {
    return Checked(_xpCurrency, "xpCurrency");
}

TicketCurrencyGCSModule* GameCoreNewSettings::ticketCurrency() const {
    return Checked(_ticketCurrency, "ticketCurrency");
}

CommonAdsGCSModule* GameCoreNewSettings::commonAds() const {
    return Checked(_commonAds, "commonAds");
}

BannerAdGCSModule* GameCoreNewSettings::bannerAd() const {
    return Checked(_bannerAd, "bannerAd");
}

IsAdGCSModule* GameCoreNewSettings::isAd() const {
    return Checked(_isAd, "isAd");
}

RvAdGCSModule* GameCoreNewSettings::rvAd() const {
    return Checked(_rvAd, "rvAd");
}

InPlayAdGCSModule* GameCoreNewSettings::inPlayAd() const {
    return Checked(_inPlayAd, "inPlayAd");
}

// With no remote module assigned, this logs "remote module is not added" and returns null.
RemoteGCSModule* GameCoreNewSettings::remote() const {
    return Checked(_remote, "remote");
}

GameComplexityTunerGCSModule* GameCoreNewSettings::gameComplexityTuner() const {
    return Checked(_gameComplexityTuner, "gameComplexityTuner");
}

PopUpsGCSModule* GameCoreNewSettings::popUps() const {
    return Checked(_popUps, "popUps");
}

TapCatcherGCSModule* GameCoreNewSettings::tapCatcher() const {
    return Checked(_tapCatcher, "tapCatcher");
}

PushNotificationsGCSModule* GameCoreNewSettings::pushNotifications() const {
    return Checked(_pushNotifications, "pushNotifications");
}

void GameCoreNewSettings::Describe(Engine::ClassInfo<GameCoreNewSettings, Settings<GameCoreNewSettings>>& c) {
    c.Name("GameCoreNewSettings");
    using Self = GameCoreNewSettings;
    // A new module needs an entry here besides its member and getter.
    c.Field("_userSettings", &Self::_userSettings)
        .Field("_downloadingContent", &Self::_downloadingContent)
        .Field("_levels", &Self::_levels)
        .Field("_uiWindows", &Self::_uiWindows)
        .Field("_boosters", &Self::_boosters)
        .Field("_commonGameCurrency", &Self::_commonGameCurrency)
        .Field("_energyCurrency", &Self::_energyCurrency)
        .Field("_softCurrency", &Self::_softCurrency)
        .Field("_hardCurrency", &Self::_hardCurrency)
        .Field("_xpCurrency", &Self::_xpCurrency)
        .Field("_ticketCurrency", &Self::_ticketCurrency)
        .Field("_commonAds", &Self::_commonAds)
        .Field("_bannerAd", &Self::_bannerAd)
        .Field("_isAd", &Self::_isAd)
        .Field("_rvAd", &Self::_rvAd)
        .Field("_inPlayAd", &Self::_inPlayAd)
        .Field("_remote", &Self::_remote)
        .Field("_gameComplexityTuner", &Self::_gameComplexityTuner)
        .Field("_popUps", &Self::_popUps)
        .Field("_tapCatcher", &Self::_tapCatcher)
        .Field("_pushNotifications", &Self::_pushNotifications);
}

} // namespace OrvelCore::Game::GameSettings
