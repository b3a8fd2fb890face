#pragma once

#include "platform/di/Installer.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

namespace OrvelCore::Game::Installers::SceneContext {

// The joystick's scene bindings, when the controls settings switch the joystick on: the permission
// controller, every joystick view of the scene (inactive ones too) as an agent, and with
// bindJoystickInSceneContext the joystick and its presenter.
class JoystickInstaller : public Engine::Behaviour, public Di::IInstaller {
public:
    static void Describe(Engine::ClassInfo<JoystickInstaller, Engine::Behaviour>& c) {
        c.Name("JoystickInstaller");
    }
    void InstallBindings(Di::Container& container) override;
};

} // namespace OrvelCore::Game::Installers::SceneContext
