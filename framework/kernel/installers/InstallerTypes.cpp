/*
 * Hands the engine the classes that contexts and installers are authored with, then the mediator's
 * types, and finally hooks the pre-project context into application load. Nothing is installed or
 * bound here; the calls only make types and a callback known for later use.
 */
#include "framework/kernel/installers/InstallerTypes.h"

#include "framework/kernel/contexts/PreProjectContext.h"
#include "framework/kernel/facades/OVProjectFacade.h"
#include "framework/kernel/facades/OVSceneFacade.h"
#include "framework/kernel/haptic/HapticServiceProjectInstaller.h"
#include "framework/kernel/installers/AdsProjectInstaller.h"
#include "framework/kernel/installers/AdsSceneInstaller.h"
#include "framework/kernel/installers/JoystickInstaller.h"
#include "framework/kernel/installers/OrvelCorePreProjectInstaller.h"
#include "framework/kernel/installers/OrvelCoreProjectInstaller.h"
#include "framework/kernel/installers/OrvelCoreVFXStackInstaller.h"
#include "framework/levels_economy/mediator/MediatorTypes.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelCore::Game::Installers {

void RegisterInstallerTypes() {
    using Engine::AssetRegistry;
    using Engine::ComponentRegistry;
    // One list covers both components and the haptic installer, which is an asset. A new installer
    // class has to be added here to be registered along with the rest.
    Engine::Register<Contexts::PreProjectContext, ProjectContext::OrvelCorePreProjectInstaller,
                     ProjectContext::OrvelCoreProjectInstaller, ProjectContext::AdsProjectInstaller,
                     SceneContext::OrvelCoreVFXStackInstaller, SceneContext::JoystickInstaller,
                     SceneContext::AdsSceneInstaller, Facades::OVProjectFacade, Facades::OVSceneFacade,
                     OrvelCoreModules::OrvelCore::Module::Haptic::HapticServiceProjectInstaller>();
    OrvelSDK::Modules::QuillonMediator::RegisterMediatorTypes();
    // The lambda defers the work: InitializeOnLoad runs when the engine fires its load hooks, not
    // during this registration. It captures nothing, so it depends on no object's lifetime.
    Engine::Application::AddLoadHook("PreProjectContext.InitializeOnLoad",
                                     [] { Contexts::PreProjectContext::InitializeOnLoad(); });
}

} // namespace OrvelCore::Game::Installers
