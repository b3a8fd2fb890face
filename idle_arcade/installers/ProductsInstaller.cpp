#include "idle_arcade/installers/ProductsInstaller.h"

#include "foundation/di/ContainerExtensions.h"
#include "framework/kernel/installers/UnboundStep.h"
#include "idle_arcade/products/ProductSpawnController.h"
#include "idle_arcade/products/ProductStoragesController.h"
#include "idle_arcade/products/ProductsAcceptController.h"
#include "platform/di/Container.h"

namespace OrvelSDK::Modules::IdleArcade::Installers {

void ProductsInstaller::InstallBindings(Di::Container& container) {
    OrvelCore::Tools::Extensions::ContainerExtensions::BindDefault<Products::ProductStoragesController>(
        container);
    OrvelCore::Game::Installers::NoteUnboundStep(container, "ProductsInstaller", "2",
                                                 "ProductOrderController (default)",
                                                 "comes with the order pop-up");
    OrvelCore::Tools::Extensions::ContainerExtensions::BindDefault<Products::ProductsAcceptController>(
        container);
    OrvelCore::Tools::Extensions::ContainerExtensions::BindDefault<Products::ProductSpawnController>(
        container);
}

} // namespace OrvelSDK::Modules::IdleArcade::Installers
