#include "idle_arcade/installers/IdleArcadeSceneInstaller.h"

#include "foundation/di/ContainerExtensions.h"
#include "framework/kernel/installers/UnboundStep.h"
#include "idle_arcade/characters/InteractorCharactersCollection.h"
#include "idle_arcade/navigation/NavGridGraphsController.h"
#include "idle_arcade/popups/IAPopUpRunController.h"
#include "idle_arcade/popups/PopUpSpawnerController.h"
#include "idle_arcade/settings/InteractSettings.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/navigation/NavHost.h"

namespace OrvelSDK::Modules::IdleArcade::Installers {

using OrvelCore::Game::Installers::NoteUnboundStep;
using OrvelCore::Tools::Extensions::ContainerExtensions;

void IdleArcadeSceneInstaller::InstallBindings(Di::Container& container) {
    const ModuleSettings::InteractSettings* interact = ModuleSettings::InteractSettings::def();
    if (interact != nullptr && interact->enableDropAll) {
        NoteUnboundStep(container, "IdleArcadeSceneInstaller", "1", "DropAllProductsController (default)",
                        "comes with product storages");
    }
    ContainerExtensions::BindDefault<Characters::InteractorCharactersCollection>(container);
    NoteUnboundStep(container, "IdleArcadeSceneInstaller", "3", "GraduallyPayingController (default)",
                    "comes with gradual paying");
    if (::Navigation::NavHost::active(sceneObject()->world()) != nullptr) {
        ContainerExtensions::BindDefault<NavGridGraphsController>(container);
    }
    ContainerExtensions::BindDefault<PopUps::PopUpSpawnerController>(container);
    ContainerExtensions::BindDefault<PopUps::IAPopUpRunController>(container);
    if (_enableDefaultPaymentProvider) {
        NoteUnboundStep(container, "IdleArcadeSceneInstaller", "6",
                        "IPayProvider to DefaultPayProvider (single)", "comes with product storages");
    }
}

} // namespace OrvelSDK::Modules::IdleArcade::Installers
