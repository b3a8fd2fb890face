#pragma once

#include <string>

#include "platform/engine/math/Vector.h"

namespace OrvelCore::Game::Joystick {

// Something the joystick drives: told when the stick starts and stops being used.
class IJoystickAgent {
public:
    virtual ~IJoystickAgent() = default;
    virtual void JoystickStartUsing() = 0;
    virtual void JoystickStopUsing() = 0;
};

// An agent that takes the stick on the screen: the down point (when use starts or the base moves)
// and the screen direction, on the press and every drag.
class IJoystickScreenAgent : public IJoystickAgent {
public:
    virtual void UpdateJoystickPosition(Engine::Vector2 screenPoint) = 0;
    virtual void UpdateJoystickDirection(Engine::Vector2 screenDirection) = 0;
};

// An agent that also takes the stick's direction in the world, on the press and every drag.
class IJoystickWorldAgent : public IJoystickAgent {
public:
    virtual void UpdateJoystickDirection(Engine::Vector3 worldDirection) = 0;
};

// A stick in a fixed place: it takes the screen direction only while the press began inside it.
class IFixedJoystickScreenAgent : public IJoystickAgent {
public:
    virtual std::string id() const = 0;
    virtual bool IsPointerInside(Engine::Vector2 screenPoint) = 0;
    virtual void UpdateJoystickDirection(Engine::Vector2 screenDirection) = 0;
};

// Driven in the world through the fixed screen agent of the same id, never on its own.
class IFixedJoystickWorldAgent : public IJoystickAgent {
public:
    virtual std::string id() const = 0;
    virtual void UpdateJoystickDirection(Engine::Vector3 worldDirection) = 0;
};

} // namespace OrvelCore::Game::Joystick
