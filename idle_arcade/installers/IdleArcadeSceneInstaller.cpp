/*
 * Fills the scene's container with the module's shared services. Settings, the scene's contents
 * and the installer's own field decide which optional ones go in, and these are read once, while
 * the bindings are made. The characters' collection and the two pop-up controllers are bound
 * unconditionally.
 */
#include "idle_arcade/installers/IdleArcadeSceneInstaller.h"

#include "foundation/di/ContainerExtensions.h"
#include "framework/kernel/installers/UnboundStep.h"
#include "idle_arcade/characters/InteractorCharactersCollection.h"
#include "idle_arcade/navigation/NavGridGraphsController.h"
#include "idle_arcade/popups/IAPopUpRunController.h"
#include "idle_arcade/popups/PopUpSpawnerController.h"
#include "idle_arcade/products/ButtonDropAll.h"
#include "idle_arcade/products/DropAllController.h"
#include "idle_arcade/products/PayProvider.h"
#include "idle_arcade/settings/InteractSettings.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/navigation/NavHost.h"

namespace OrvelSDK::Modules::IdleArcade::Installers {

using OrvelCore::Game::Installers::NoteUnboundStep;
using OrvelCore::Tools::Extensions::ContainerExtensions;

void IdleArcadeSceneInstaller::InstallBindings(Di::Container& container) {
    const ModuleSettings::InteractSettings* interact = ModuleSettings::InteractSettings::def();
    // Missing settings count as drop-all switched off.
    if (interact != nullptr && interact->enableDropAll) {
        // The scene's button, found here (inactive too) since the container does not look for it.
        const std::vector<Products::ButtonDropAll*> buttons =
            sceneObject()->world().FindObjectsOfType<Products::ButtonDropAll>(true);
        // With several buttons the first one found is bound. With none, the controller below is
        // still bound, so it cannot count on a button being in the container.
        if (!buttons.empty()) {
            container.Bind<Products::ButtonDropAll>().FromInstance(buttons.front());
        }
        ContainerExtensions::BindDefault<Products::DropAllController>(container);
    }
    ContainerExtensions::BindDefault<Characters::InteractorCharactersCollection>(container);
    NoteUnboundStep(container, "IdleArcadeSceneInstaller", "3", "GraduallyPayingController (default)",
                    "comes with gradual paying");
    // The host is looked for at this moment only; one that becomes active later does not add the
    // controller.
    if (::Navigation::NavHost::active(sceneObject()->world()) != nullptr) {
        ContainerExtensions::BindDefault<NavGridGraphsController>(container);
    }
    ContainerExtensions::BindDefault<PopUps::PopUpSpawnerController>(container);
    ContainerExtensions::BindDefault<PopUps::IAPopUpRunController>(container);
    // With the field off, this installer leaves IPayProvider unbound, and whoever needs one
    // depends on a binding made elsewhere.
    if (_enableDefaultPaymentProvider) {
        container.Bind<Products::IPayProvider>().To<Products::DefaultPayProvider>().AsSingle();
    }
}

} // namespace OrvelSDK::Modules::IdleArcade::Installers
