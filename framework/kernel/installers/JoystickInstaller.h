#pragma once

#include "platform/di/Installer.h"
#include "platform/engine/core/Behaviour.h"

namespace OrvelCore::Game::Installers::SceneContext {

// The joystick's scene bindings, when the controls settings switch the joystick on.
class JoystickInstaller : public Engine::Behaviour, public Di::IInstaller {
public:
    void InstallBindings(Di::Container& container) override;
};

} // namespace OrvelCore::Game::Installers::SceneContext
