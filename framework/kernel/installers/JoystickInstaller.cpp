#include "framework/kernel/installers/JoystickInstaller.h"

#include "foundation/di/ContainerExtensions.h"
#include "framework/kernel/installers/BindingKinds.h"
#include "framework/kernel/installers/InstallerSettings.h"
#include "framework/levels_economy/joystick/IJoystickAgent.h"
#include "framework/levels_economy/joystick/JoystickController.h"
#include "framework/ui/joystick/FixedJoystickView.h"
#include "framework/ui/joystick/JoystickPresenter.h"
#include "framework/ui/joystick/JoystickView.h"
#include "platform/di/Binder.h"
#include "platform/engine/core/SceneObject.h"

namespace OrvelCore::Game::Installers::SceneContext {

namespace {

// Every TView placed in the scene (inactive objects too), each bound under the agent interfaces, so
// that the presenters of this context and of the contexts below hand it the stick.
template <typename TView, typename TAgent>
void BindEachViewAsAgent(Di::Container& container) {
    for (Engine::SceneObject* root : container.hierarchyRoots()) {
        for (TView* view : root->GetComponentsInChildren<TView>(true)) {
            container.Bind<Joystick::IJoystickAgent, TAgent>().FromInstance(view);
        }
    }
}

} // namespace

void JoystickInstaller::InstallBindings(Di::Container& container) {
    const GameSettings::GameCoreSettings* core = InstallerSettings::Read().core;
    if (core == nullptr || !core->controls.enableJoystick) {
        return;
    }
    OrvelCore::Tools::Extensions::ContainerExtensions::BindDefault<
        Joystick::JoystickEnablePermissionController>(container);
    BindEachViewAsAgent<UI::JoystickView, Joystick::IJoystickScreenAgent>(container);
    BindEachViewAsAgent<UI::FixedJoystickView, Joystick::IFixedJoystickScreenAgent>(container);
    if (core->controls.bindJoystickInSceneContext) {
        // Otherwise the main character's context binds the joystick and its presenter.
        BindSharedLazy<Joystick::JoystickController>(container).NonLazy();
        OrvelCore::Tools::Extensions::ContainerExtensions::BindDefault<UI::JoystickPresenter>(container);
    }
}

} // namespace OrvelCore::Game::Installers::SceneContext
