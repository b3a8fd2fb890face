#pragma once

#include "framework/kernel/controllers/ControllerInternal.h"
#include "framework/levels_economy/joystick/IJoystickAgent.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"

namespace OrvelSDK::Modules::IdleArcade {

namespace Walkers {
class ScreenJoystickCharacterInput;
}

namespace Characters {

class CharacterMovingModule;
class MainCharacterView;

// Steers the player with the joystick: a press starts moving, the stick's world direction becomes
// the walker's input, a release clears it and stops moving. Once its context has ended it does
// nothing.
class JoystickCharacterInputController : public OrvelCore::Game::Controllers::ControllerInternal,
                                         public OrvelCore::Game::Joystick::IJoystickWorldAgent {
public:
    static void Describe(
        Engine::ClassInfo<JoystickCharacterInputController, OrvelCore::Game::Controllers::ControllerInternal,
                          OrvelCore::Game::Joystick::IJoystickAgent,
                          OrvelCore::Game::Joystick::IJoystickWorldAgent>& c);

    Engine::Ref<Walkers::ScreenJoystickCharacterInput> joystickCharacterInput;
    Engine::Ref<MainCharacterView> mainCharacterView;

    // Takes the character's moving module.
    void Construct() override;
    void Dispose() override;

    void JoystickStartUsing() override;
    void UpdateJoystickDirection(Engine::Vector3 worldDirection) override;
    void JoystickStopUsing() override;

private:
    CharacterMovingModule* _movingModule = nullptr;
};

} // namespace Characters
} // namespace OrvelSDK::Modules::IdleArcade
