/*
 * Binds the four product controllers into the container it is handed, each through the same
 * BindDefault helper, so one default way of registering covers them all. The installer keeps no
 * state. BindDefault is a template instantiated on each concrete controller, hence the full
 * headers included here.
 */
#include "idle_arcade/installers/ProductsInstaller.h"

#include "foundation/di/ContainerExtensions.h"
#include "idle_arcade/products/ProductOrderController.h"
#include "idle_arcade/products/ProductSpawnController.h"
#include "idle_arcade/products/ProductStoragesController.h"
#include "idle_arcade/products/ProductsAcceptController.h"
#include "platform/di/Container.h"

namespace OrvelSDK::Modules::IdleArcade::Installers {

void ProductsInstaller::InstallBindings(Di::Container& container) {
    OrvelCore::Tools::Extensions::ContainerExtensions::BindDefault<Products::ProductStoragesController>(
        container);
    OrvelCore::Tools::Extensions::ContainerExtensions::BindDefault<Products::ProductOrderController>(
        container);
    OrvelCore::Tools::Extensions::ContainerExtensions::BindDefault<Products::ProductsAcceptController>(
        container);
    OrvelCore::Tools::Extensions::ContainerExtensions::BindDefault<Products::ProductSpawnController>(
        container);
}

} // namespace OrvelSDK::Modules::IdleArcade::Installers
