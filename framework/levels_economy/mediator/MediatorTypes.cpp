/*
 * Passes the ready report and the project and scene installers to the engine's type registry in
 * one call. A new authored component of this module needs its include and an entry in the list.
 */
#include "framework/levels_economy/mediator/MediatorTypes.h"

#include "framework/levels_economy/mediator/QuillonInitializeCallback.h"
#include "framework/levels_economy/mediator/QuillonMediatorProjectInstaller.h"
#include "framework/levels_economy/mediator/QuillonSceneMediatorInstaller.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelSDK::Modules::QuillonMediator {

void RegisterMediatorTypes() {
    using Engine::ComponentRegistry;
    Engine::Register<QuillonInitializeCallback, Installers::QuillonMediatorProjectInstaller,
                     Installers::QuillonSceneMediatorInstaller>();
}

} // namespace OrvelSDK::Modules::QuillonMediator
