/*
 * Declares a scene behaviour that doubles as an installer: Describe registers its class name, and
 * InstallBindings adds the product controllers to the container passed in.
 */
#pragma once

#include "platform/di/Installer.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

namespace OrvelSDK::Modules::IdleArcade::Installers {

// The scene's product services.
class ProductsInstaller : public Engine::Behaviour, public Di::IInstaller {
public:
    static void Describe(Engine::ClassInfo<ProductsInstaller, Engine::Behaviour>& c) {
        c.Name("ProductsInstaller");
    }
    void InstallBindings(Di::Container& container) override;
};

} // namespace OrvelSDK::Modules::IdleArcade::Installers
