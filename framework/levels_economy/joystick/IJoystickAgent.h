#pragma once

#include "platform/engine/math/Vector.h"

namespace OrvelCore::Game::Joystick {

// Something the joystick drives: told when the stick starts and stops being used.
class IJoystickAgent {
public:
    virtual ~IJoystickAgent() = default;
    virtual void JoystickStartUsing() = 0;
    virtual void JoystickStopUsing() = 0;
};

// An agent that also takes the stick's direction in the world, on the press and every drag.
class IJoystickWorldAgent : public IJoystickAgent {
public:
    virtual void UpdateJoystickDirection(Engine::Vector3 worldDirection) = 0;
};

} // namespace OrvelCore::Game::Joystick
