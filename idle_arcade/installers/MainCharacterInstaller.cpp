/*
 * Extends the interacting character's container to the player's. The base installer runs first and
 * calls back into BindCharacterModel here for the model; the settings and the installer's own
 * field then decide about the joystick, the validator step and the spawn step.
 */
#include "idle_arcade/installers/MainCharacterInstaller.h"

#include "foundation/di/ContainerExtensions.h"
#include "framework/kernel/installers/InstallerSettings.h"
#include "framework/kernel/installers/UnboundStep.h"
#include "framework/levels_economy/joystick/JoystickController.h"
#include "framework/ui/joystick/JoystickPresenter.h"
#include "idle_arcade/settings/IdleArcadeSettings.h"

namespace OrvelSDK::Modules::IdleArcade::Installers {

using OrvelCore::Game::Installers::NoteUnboundStep;
using OrvelCore::Tools::Extensions::ContainerExtensions;

void MainCharacterInstaller::InstallBindings(Di::Container& container) {
    // This finds the view and throws when the object has no MainCharacterView, so nothing below
    // runs without one.
    InteractorCharacterInstaller::InstallBindings(container);

    const OrvelCore::Game::GameSettings::GameCoreSettings* core =
        OrvelCore::Game::Installers::InstallerSettings::Read().core;
    // Missing core settings count as the joystick being off. The controller and its presenter are
    // bound together or not at all.
    if (core != nullptr && core->controls.enableJoystick) {
        ContainerExtensions::BindDefault<OrvelCore::Game::Joystick::JoystickController>(container);
        ContainerExtensions::BindDefault<OrvelCore::Game::UI::JoystickPresenter>(container);
    }
    if (_enableInteractionValidator) {
        NoteUnboundStep(container, "MainCharacterInstaller", "2",
                        "MainCharacterInteractionValidateController (default)", "comes with rooms");
    }
    const ModuleSettings::IdleArcadeSettings* settings = ModuleSettings::IdleArcadeSettings::def();
    if (settings != nullptr && settings->mainCharacter.enableSpawnSpots.value()) {
        NoteUnboundStep(container, "MainCharacterInstaller", "3",
                        "MainCharacterRoomSpawnController (default)", "comes with rooms");
    }
}

// Binding under the base class too lets whatever asks for an InteractorCharacterModel, such as the
// view's model pointer, receive the player's model.
void MainCharacterInstaller::BindCharacterModel(Di::Container& container) {
    ContainerExtensions::BindInterfacesAndBaseAndSelfToAsDefault<Characters::InteractorCharacterModel,
                                                                 Characters::MainCharacterModel>(container);
}

} // namespace OrvelSDK::Modules::IdleArcade::Installers
