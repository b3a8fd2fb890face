#pragma once

#include "platform/engine/core/Behaviour.h"

namespace Walker {

// Where a walker's wish to move comes from: a joystick, a script, a test.
class WalkerInput : public Engine::Behaviour {
public:
    // Each in [-1, 1]: along the walker's reference right and forward.
    virtual float horizontalInput() const = 0;
    virtual float verticalInput() const = 0;
    virtual bool jumpPressed() const = 0;
};

} // namespace Walker
