/*
 * Binds the project mediator and then a runner for each ad module that the game settings report as
 * added, on mobile platforms only. The time-out is checked first because it becomes the mediator's
 * constructor argument, from which the runners take the limit for their shows. Without game
 * settings the mediator is bound alone.
 */
#include "framework/levels_economy/mediator/QuillonMediatorProjectInstaller.h"

#include "foundation/di/ContainerExtensions.h"
#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "framework/levels_economy/mediator/QLBannerRunner.h"
#include "framework/levels_economy/mediator/QLInterstitialRunner.h"
#include "framework/levels_economy/mediator/QLRvRunner.h"
#include "platform/engine/app/Application.h"
#include "platform/log/Log.h"

#include <cmath>

namespace OrvelSDK::Modules::QuillonMediator::Installers {

using OrvelCore::Tools::Extensions::ContainerExtensions;

void QuillonMediatorProjectInstaller::InstallBindings(Di::Container& container) {
    if (!Engine::Application::isMobilePlatform()) {
        return;
    }
    Log::Info("QuillonMediatorProjectInstaller: InstallBindings");
    float timeout = showTimeout;
    // The finite check catches NaN, which the comparison would let through, and infinity. A value
    // of -5 or 0 is replaced by 120, while 0.5 is kept.
    if (!std::isfinite(timeout) || timeout <= 0.0f) {
        Log::Error(Log::Format("QuillonMediatorProjectInstaller: showTimeout {0} is not a positive number of "
                               "seconds; {1} holds",
                               timeout, Mediators::QLProjectMediator::defaultShowTimeout));
        timeout = Mediators::QLProjectMediator::defaultShowTimeout;
    }
    ContainerExtensions::BindDefault<Mediators::QLProjectMediator>(container).WithArguments(timeout);
    const auto* settings = OrvelCore::Game::GameSettings::GameCoreNewSettings::def();
    if (settings == nullptr) {
        return;
    }
    // The modules are tested independently, so the bound runners can be any mix of the three, or
    // none.
    if (settings->IsBannerAdModuleAdded()) {
        ContainerExtensions::BindDefault<AdsRunners::QLBannerRunner>(container);
    }
    if (settings->IsInterstitialAdModuleAdded()) {
        ContainerExtensions::BindDefault<AdsRunners::QLInterstitialRunner>(container);
    }
    if (settings->IsRvAdModuleAdded()) {
        ContainerExtensions::BindDefault<AdsRunners::QLRvRunner>(container);
    }
}

} // namespace OrvelSDK::Modules::QuillonMediator::Installers
