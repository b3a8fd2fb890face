/*
 * Gives the game one place to reach its feature settings, split into separately authored modules.
 * Callers fetch the asset through the static def() inherited from Settings, check that result for
 * null, then ask it for a module. A module is reached in two ways over one private reference: a
 * getter returning a raw pointer, and an inline test for presence. The object keeps no other state
 * and its accessors are const, so reading a module changes nothing in it. Presence is decided per
 * module, and one module being there implies nothing about another.
 */
#pragma once

#include "framework/kernel/settings/Settings.h"
#include "framework/kernel/settings/modules/AdFormatGCSModules.h"
#include "framework/kernel/settings/modules/BoostersGCSModule.h"
#include "framework/kernel/settings/modules/CommonAdsGCSModule.h"
#include "framework/kernel/settings/modules/CommonGameCurrencyGCSModule.h"
#include "framework/kernel/settings/modules/CurrencyGCSModules.h"
#include "framework/kernel/settings/modules/DownloadingContentGCSModule.h"
#include "framework/kernel/settings/modules/GameComplexityTunerGCSModule.h"
#include "framework/kernel/settings/modules/LevelsGCSModule.h"
#include "framework/kernel/settings/modules/PopUpsGCSModule.h"
#include "framework/kernel/settings/modules/PushNotificationsGCSModule.h"
#include "framework/kernel/settings/modules/RemoteGCSModule.h"
#include "framework/kernel/settings/modules/TapCatcherGCSModule.h"
#include "framework/kernel/settings/modules/UIWindowsGCSModule.h"
#include "framework/kernel/settings/modules/UserSettingsGCSModule.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string_view>

namespace OrvelCore::Game::GameSettings {

// The framework's central settings asset: a set of optional modules, each authored as the path of its
// own asset. A getter of a module that is not assigned logs "<getter> module is not added" and gives
// nullptr; the Is...ModuleAdded tests never log, so callers that may run without a module test first.
class GameCoreNewSettings : public Settings<GameCoreNewSettings> {
public:
    // Options Modules
    UserSettingsGCSModule* userSettings() const;
    // Looks at the reference directly instead of calling userSettings(), because the getter logs
    // when the module is absent. The comparison is on the pointer the reference yields, so a true
    // result means there is an object to read. The tests below follow the same pattern.
    bool IsUserSettingsModuleAdded() const { return _userSettings.get() != nullptr; }
    // Gameplay Modules
    DownloadingContentGCSModule* downloadingContent() const;
    bool IsDownloadingContentModuleAdded() const { return _downloadingContent.get() != nullptr; }
    LevelsGCSModule* levels() const;
    bool IsLevelsModuleAdded() const { return _levels.get() != nullptr; }
    UIWindowsGCSModule* uiWindows() const;
    bool IsUIWindowsModuleAdded() const { return _uiWindows.get() != nullptr; }
    BoostersGCSModule* boosters() const;
    bool IsBoostersModuleAdded() const { return _boosters.get() != nullptr; }
    // Game Currency Modules
    CommonGameCurrencyGCSModule* commonGameCurrency() const;
    // Covers the shared currency module alone. The energy, soft, hard, XP and ticket modules have
    // references of their own and must be tested separately.
    bool IsCommonGameCurrencyModuleAdded() const { return _commonGameCurrency.get() != nullptr; }
    EnergyCurrencyGCSModule* energyCurrency() const;
    bool IsEnergyCurrencyModuleAdded() const { return _energyCurrency.get() != nullptr; }
    SoftCurrencyGCSModule* softCurrency() const;
    bool IsSoftCurrencyModuleAdded() const { return _softCurrency.get() != nullptr; }
    HardCurrencyGCSModule* hardCurrency() const;
    bool IsHardCurrencyModuleAdded() const { return _hardCurrency.get() != nullptr; }
    XPCurrencyGCSModule* xpCurrency() const;
    bool IsXPCurrencyModuleAdded() const { return _xpCurrency.get() != nullptr; }
    TicketCurrencyGCSModule* ticketCurrency() const;
    bool IsTicketCurrencyModuleAdded() const { return _ticketCurrency.get() != nullptr; }
    // Ads Modules
    CommonAdsGCSModule* commonAds() const;
    bool IsCommonAdsModuleAdded() const { return _commonAds.get() != nullptr; }
    BannerAdGCSModule* bannerAd() const;
    bool IsBannerAdModuleAdded() const { return _bannerAd.get() != nullptr; }
    IsAdGCSModule* isAd() const;
    // The name says Interstitial, but the test is on _isAd, the same reference that isAd() serves.
    // Search for both spellings when changing this module.
    bool IsInterstitialAdModuleAdded() const { return _isAd.get() != nullptr; }
    RvAdGCSModule* rvAd() const;
    bool IsRvAdModuleAdded() const { return _rvAd.get() != nullptr; }
    InPlayAdGCSModule* inPlayAd() const;
    bool IsInPlayAdModuleAdded() const { return _inPlayAd.get() != nullptr; }
    // Tuning Modules
    RemoteGCSModule* remote() const;
    bool IsRemoteModuleAdded() const { return _remote.get() != nullptr; }
    GameComplexityTunerGCSModule* gameComplexityTuner() const;
    bool IsGameComplexityTunerModuleAdded() const { return _gameComplexityTuner.get() != nullptr; }
    // Collection Modules
    PopUpsGCSModule* popUps() const;
    bool IsPopUpsModuleAdded() const { return _popUps.get() != nullptr; }
    // Interact Modules
    TapCatcherGCSModule* tapCatcher() const;
    bool IsTapCatcherModuleAdded() const { return _tapCatcher.get() != nullptr; }
    // Service Modules
    PushNotificationsGCSModule* pushNotifications() const;
    bool IsPushNotificationsModuleAdded() const { return _pushNotifications.get() != nullptr; }

    // Logs label + " module is not added".
    static void LogNotAddedModule(std::string_view label);

    // Being a static member, it can form pointers to the private references below, which code
    // outside the class cannot do. The second argument of ClassInfo names the direct base, as in
    // the other settings classes.
    static void Describe(Engine::ClassInfo<GameCoreNewSettings, Settings<GameCoreNewSettings>>& c);

private:
    // There is no setter for these references. A further module needs a field here, a getter, a
    // presence test, an entry in Describe and its class in the module list of
    // RegisterSettingsTypes().
    Engine::AssetRef<UserSettingsGCSModule> _userSettings;
    Engine::AssetRef<DownloadingContentGCSModule> _downloadingContent;
    Engine::AssetRef<LevelsGCSModule> _levels;
    Engine::AssetRef<UIWindowsGCSModule> _uiWindows;
    Engine::AssetRef<BoostersGCSModule> _boosters;
    Engine::AssetRef<CommonGameCurrencyGCSModule> _commonGameCurrency;
    // The five currencies are held by their concrete types, not as a list of the common base
    // GameCurrencyGCSModule. Code that treats currencies alike therefore has to go through the
    // getters one by one.
    Engine::AssetRef<EnergyCurrencyGCSModule> _energyCurrency;
    Engine::AssetRef<SoftCurrencyGCSModule> _softCurrency;
    Engine::AssetRef<HardCurrencyGCSModule> _hardCurrency;
    Engine::AssetRef<XPCurrencyGCSModule> _xpCurrency;
    Engine::AssetRef<TicketCurrencyGCSModule> _ticketCurrency;
    Engine::AssetRef<CommonAdsGCSModule> _commonAds;
    Engine::AssetRef<BannerAdGCSModule> _bannerAd;
    // A module reference like its neighbours, not a flag, despite the "is" at the start of the
    // name.
    Engine::AssetRef<IsAdGCSModule> _isAd;
    Engine::AssetRef<RvAdGCSModule> _rvAd;
    Engine::AssetRef<InPlayAdGCSModule> _inPlayAd;
    Engine::AssetRef<RemoteGCSModule> _remote;
    Engine::AssetRef<GameComplexityTunerGCSModule> _gameComplexityTuner;
    Engine::AssetRef<PopUpsGCSModule> _popUps;
    Engine::AssetRef<TapCatcherGCSModule> _tapCatcher;
    Engine::AssetRef<PushNotificationsGCSModule> _pushNotifications;
};

} // namespace OrvelCore::Game::GameSettings
