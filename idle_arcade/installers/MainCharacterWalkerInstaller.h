#pragma once

#include "platform/di/Installer.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace Walker {
class GroundMover;
}

namespace OrvelSDK::Modules::IdleArcade {

namespace Walkers {
class MainCharacterSimpleWalkerController;
class ScreenJoystickCharacterInput;
} // namespace Walkers

namespace Installers {

// The player's walking parts, a second installer on the player's object: its mover, walker and
// joystick input, then the controllers that steer it with the joystick, keep its speed with what it
// carries and its locomotion blend with its real speed.
class MainCharacterWalkerInstaller : public Engine::Behaviour, public Di::IInstaller {
public:
    static void Describe(Engine::ClassInfo<MainCharacterWalkerInstaller, Engine::Behaviour>& c);

    void InstallBindings(Di::Container& container) override;

    Engine::Ref<Walker::GroundMover> _mover;
    Engine::Ref<Walkers::MainCharacterSimpleWalkerController> _simpleWalkerController;
    Engine::Ref<Walkers::ScreenJoystickCharacterInput> _screenJoystickCharacterInput;
};

} // namespace Installers
} // namespace OrvelSDK::Modules::IdleArcade
