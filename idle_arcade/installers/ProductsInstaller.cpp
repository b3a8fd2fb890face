#include "idle_arcade/installers/ProductsInstaller.h"

#include "framework/kernel/installers/UnboundStep.h"

namespace OrvelSDK::Modules::IdleArcade::Installers {

void ProductsInstaller::InstallBindings(Di::Container& container) {
    OrvelCore::Game::Installers::NoteUnboundStep(
        container, "ProductsInstaller", "1-4",
        "ProductStoragesController, ProductOrderController, ProductsAcceptController, "
        "ProductSpawnController (default)",
        "comes with product storages");
}

} // namespace OrvelSDK::Modules::IdleArcade::Installers
