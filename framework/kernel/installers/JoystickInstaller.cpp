#include "framework/kernel/installers/JoystickInstaller.h"

#include "framework/kernel/installers/InstallerSettings.h"
#include "framework/kernel/installers/UnboundStep.h"

namespace OrvelCore::Game::Installers::SceneContext {

void JoystickInstaller::InstallBindings(Di::Container& container) {
    const GameSettings::GameCoreSettings* core = InstallerSettings::Read().core;
    if (core == nullptr || !core->controls.enableJoystick) {
        return;
    }
    constexpr const char* joystick = "comes with the joystick";
    NoteUnboundStep(container, "JoystickInstaller", "1", "JoystickEnablePermissionController", joystick);
    if (core->controls.bindJoystickInSceneContext) {
        NoteUnboundStep(container, "JoystickInstaller", "2",
                        "JoystickController, JoystickPresenter (shared eager)", joystick);
    }
}

} // namespace OrvelCore::Game::Installers::SceneContext
