/*
 * Chooses the project's ad bindings from the module settings. The ads controller is bound in every
 * case, followed by exactly one of two starters, and then one unit controller for each ad module
 * that is present. The interstitial module also brings its executors, some of which depend on its
 * own settings. Without a settings asset only the controller and the initialize starter are bound.
 */
#include "framework/kernel/installers/AdsProjectInstaller.h"

#include "foundation/di/ContainerExtensions.h"
#include "framework/kernel/installers/InstallerSettings.h"
#include "framework/kernel/installers/UnboundStep.h"
#include "framework/kernel/remoteconfig/ShowAdsRC.h"
#include "framework/levels_economy/ads/AdUnits.h"
#include "framework/levels_economy/ads/AdsController.h"
#include "framework/levels_economy/ads/AdsStarterController.h"
#include "framework/levels_economy/ads/InterstitialAdUnitController.h"
#include "framework/levels_economy/ads/executors/InterstitialExecutors.h"

namespace OrvelCore::Game::Installers::ProjectContext {

namespace {
constexpr const char* installer = "AdsProjectInstaller";
} // namespace

void AdsProjectInstaller::InstallBindings(Di::Container& container) {
    const GameSettings::GameCoreNewSettings* modules = InstallerSettings::Read().modules;
    // Takes a pointer to one of the settings' Is...Added methods and answers false when the
    // settings are missing. Code that dereferences modules below relies on a true answer from here
    // first.
    const auto has = [modules](bool (GameSettings::GameCoreNewSettings::*added)() const) {
        return modules != nullptr && (modules->*added)();
    };
    using Settings = GameSettings::GameCoreNewSettings;

    using Tools::Extensions::ContainerExtensions;
    using namespace Ads;

    ContainerExtensions::BindDefault<AdsController>(container);
    NoteUnboundStep(container, installer, "2", "AdsCheatPanel", "comes with the ads cheat panel");
    // The order of the two tests matters: commonAds() is read only once the module is known to be
    // present. The remote switch is bound only on this path, next to the starter that goes with
    // it.
    if (has(&Settings::IsCommonAdsModuleAdded) && modules->commonAds()->startViaRemoteConfig.value()) {
        BindShowAdsRC(container);
        ContainerExtensions::BindInterfacesAndBaseToAsDefault<AdsStarterController,
                                                              AdsStarterViaRemoteConfigController>(container);
    } else {
        // Also the fallback when the common ads module is absent, so a request for
        // AdsStarterController can be met in either case.
        ContainerExtensions::BindInterfacesAndBaseToAsDefault<AdsStarterController,
                                                              AdsStarterViaInitializeController>(container);
    }
    if (has(&Settings::IsBannerAdModuleAdded)) {
        ContainerExtensions::BindInterfacesAndBaseAndSelfToAsDefault<AdUnitController,
                                                                     BannerAdUnitController>(container);
    }
    if (has(&Settings::IsInterstitialAdModuleAdded)) {
        // Dereferenced without a check of its own, since the enclosing condition has established
        // that the settings and the interstitial module exist.
        const GameSettings::IsAdGCSModule& interstitial = *modules->isAd();
        ContainerExtensions::BindInterfacesAndBaseAndSelfToAsDefault<AdUnitController,
                                                                     InterstitialAdUnitController>(container);
        // Bound whenever interstitials are present, and also under its own class, so it can be
        // requested directly. The optional executors below are reachable only through their
        // interfaces and the InterstitialExecutor base.
        ContainerExtensions::BindInterfacesAndBaseAndSelfToAsDefault<InterstitialExecutor,
                                                                     ManualInterstitialExecutor>(container);
        if (interstitial.levelEndAppearance.value() != GameSettings::InterstitialLevelEndAppearance::Off) {
            ContainerExtensions::BindInterfacesAndBaseToAsDefault<InterstitialExecutor,
                                                                  LevelEndInterstitialExecutor>(container);
        }
        // The three optional executors are decided independently, and a timeout of 0 or less
        // leaves its executor out. For example, with level-end appearance Off, noTouchTimeout 30
        // and a mid-level timeout of 0, the manual and no-touch executors are bound.
        if (interstitial.noTouchTimeout.value() > 0) {
            ContainerExtensions::BindInterfacesAndBaseToAsDefault<InterstitialExecutor,
                                                                  NoTouchInterstitialExecutor>(container);
        }
        if (interstitial.midLevel.timeout.value() > 0) {
            ContainerExtensions::BindInterfacesAndBaseToAsDefault<InterstitialExecutor,
                                                                  MidLevelInterstitialTimeExecutor>(
                container);
        }
    }
    if (has(&Settings::IsRvAdModuleAdded)) {
        ContainerExtensions::BindInterfacesAndBaseAndSelfToAsDefault<AdUnitController, RvAdUnitController>(
            container);
    }
    if (has(&Settings::IsInPlayAdModuleAdded)) {
        ContainerExtensions::BindInterfacesAndBaseAndSelfToAsDefault<AdUnitController,
                                                                     InPlayAdUnitController>(container);
    }
}

// Called only when ads start via remote config; an override that binds a different switch has no
// effect on the other path.
void AdsProjectInstaller::BindShowAdsRC(Di::Container& container) {
    Tools::Extensions::ContainerExtensions::BindDefault<RemoteConfig::Values::ShowAdsRC>(container);
}

} // namespace OrvelCore::Game::Installers::ProjectContext
