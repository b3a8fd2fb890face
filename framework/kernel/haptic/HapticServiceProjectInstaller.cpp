/*
 * Binds the haptic interface, not the concrete class, to one eagerly created service, so consumers
 * have to ask for IHapticService.
 */
#include "framework/kernel/haptic/HapticServiceProjectInstaller.h"

#include "framework/kernel/haptic/HapticService.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"

namespace OrvelCoreModules::OrvelCore::Module::Haptic {

void HapticServiceProjectInstaller::InstallBindings(Di::Container& container) {
    container.Bind<::OrvelCore::Game::API::IHapticService>().To<HapticService>().AsSingle().NonLazy();
}

} // namespace OrvelCoreModules::OrvelCore::Module::Haptic
