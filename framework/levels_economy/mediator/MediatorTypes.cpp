#include "framework/levels_economy/mediator/MediatorTypes.h"

#include "framework/levels_economy/mediator/QuillonInitializeCallback.h"
#include "framework/levels_economy/mediator/QuillonMediatorProjectInstaller.h"
#include "framework/levels_economy/mediator/QuillonSceneMediatorInstaller.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelSDK::Modules::QuillonMediator {

void RegisterMediatorTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<QuillonInitializeCallback>("QuillonInitializeCallback");
    ComponentRegistry::Register<Installers::QuillonMediatorProjectInstaller>(
        "QuillonMediatorProjectInstaller");
    ComponentRegistry::Register<Installers::QuillonSceneMediatorInstaller>("QuillonSceneMediatorInstaller");
}

} // namespace OrvelSDK::Modules::QuillonMediator
