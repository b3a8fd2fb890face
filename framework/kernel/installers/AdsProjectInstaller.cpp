#include "framework/kernel/installers/AdsProjectInstaller.h"

#include "foundation/di/ContainerExtensions.h"
#include "framework/kernel/installers/InstallerSettings.h"
#include "framework/kernel/installers/UnboundStep.h"
#include "framework/kernel/remoteconfig/ShowAdsRC.h"

namespace OrvelCore::Game::Installers::ProjectContext {

namespace {
constexpr const char* installer = "AdsProjectInstaller";
constexpr const char* adsIssue = "comes with the ads controllers";
} // namespace

void AdsProjectInstaller::InstallBindings(Di::Container& container) {
    const GameSettings::GameCoreNewSettings* modules = InstallerSettings::Read().modules;
    const auto has = [modules](bool (GameSettings::GameCoreNewSettings::*added)() const) {
        return modules != nullptr && (modules->*added)();
    };
    using Settings = GameSettings::GameCoreNewSettings;

    NoteUnboundStep(container, installer, "1", "AdsController", adsIssue);
    NoteUnboundStep(container, installer, "2", "AdsCheatPanel", adsIssue);
    if (has(&Settings::IsCommonAdsModuleAdded) && modules->commonAds()->startViaRemoteConfig.value()) {
        BindShowAdsRC(container);
        NoteUnboundStep(container, installer, "3a",
                        "AdsStarterViaRemoteConfigController under AdsStarterController (shared eager)",
                        adsIssue);
    } else {
        NoteUnboundStep(container, installer, "3b",
                        "AdsStarterViaInitializeController under AdsStarterController and the initialisable "
                        "interface (shared eager)",
                        adsIssue);
    }
    if (has(&Settings::IsBannerAdModuleAdded)) {
        NoteUnboundStep(container, installer, "4",
                        "BannerAdUnitController (AdUnitController, interfaces, self)", adsIssue);
    }
    if (has(&Settings::IsInterstitialAdModuleAdded)) {
        const GameSettings::IsAdGCSModule& interstitial = *modules->isAd();
        NoteUnboundStep(container, installer, "5",
                        "InterstitialAdUnitController (AdUnitController, interfaces, self)", adsIssue);
        NoteUnboundStep(container, installer, "6",
                        "ManualInterstitialExecutor (InterstitialExecutor, interfaces, self)", adsIssue);
        if (interstitial.levelEndAppearance.value() != GameSettings::InterstitialLevelEndAppearance::Off) {
            NoteUnboundStep(container, installer, "7",
                            "LevelEndInterstitialExecutor (InterstitialExecutor, interfaces)", adsIssue);
        }
        if (interstitial.noTouchTimeout.value() > 0) {
            NoteUnboundStep(container, installer, "8",
                            "NoTouchInterstitialExecutor (InterstitialExecutor, interfaces)", adsIssue);
        }
        if (interstitial.midLevel.timeout.value() > 0) {
            NoteUnboundStep(container, installer, "9",
                            "MidLevelInterstitialTimeExecutor (InterstitialExecutor, interfaces)", adsIssue);
        }
    }
    if (has(&Settings::IsRvAdModuleAdded)) {
        NoteUnboundStep(container, installer, "10", "RvAdUnitController (AdUnitController, interfaces, self)",
                        adsIssue);
    }
    if (has(&Settings::IsInPlayAdModuleAdded)) {
        NoteUnboundStep(container, installer, "11",
                        "InPlayAdUnitController (AdUnitController, interfaces, self)", adsIssue);
    }
}

void AdsProjectInstaller::BindShowAdsRC(Di::Container& container) {
    Tools::Extensions::ContainerExtensions::BindDefault<RemoteConfig::Values::ShowAdsRC>(container);
}

} // namespace OrvelCore::Game::Installers::ProjectContext
