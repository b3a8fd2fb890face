#include "framework/kernel/installers/JoystickInstaller.h"

#include "foundation/di/ContainerExtensions.h"
#include "framework/kernel/installers/BindingKinds.h"
#include "framework/kernel/installers/InstallerSettings.h"
#include "framework/kernel/installers/UnboundStep.h"
#include "framework/levels_economy/joystick/JoystickController.h"

namespace OrvelCore::Game::Installers::SceneContext {

void JoystickInstaller::InstallBindings(Di::Container& container) {
    const GameSettings::GameCoreSettings* core = InstallerSettings::Read().core;
    if (core == nullptr || !core->controls.enableJoystick) {
        return;
    }
    OrvelCore::Tools::Extensions::ContainerExtensions::BindDefault<
        Joystick::JoystickEnablePermissionController>(container);
    if (core->controls.bindJoystickInSceneContext) {
        // Otherwise the main character's context binds the joystick.
        BindSharedLazy<Joystick::JoystickController>(container).NonLazy();
        NoteUnboundStep(container, "JoystickInstaller", "2", "JoystickPresenter (shared eager)",
                        "comes with the views");
    }
}

} // namespace OrvelCore::Game::Installers::SceneContext
