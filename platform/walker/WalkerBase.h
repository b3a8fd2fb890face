#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector.h"
#include "platform/reactive/Subject.h"

namespace Walker {

// The base of walker controllers: they turn an input into the velocity they hand to a GroundMover
// each physics step, and tell when the walker jumps and lands.
class WalkerBase : public Engine::Behaviour {
public:
    virtual Engine::Vector3 velocity() const = 0;
    // The part of the velocity the walker itself asked for.
    virtual Engine::Vector3 movementVelocity() const = 0;
    virtual bool isGrounded() const = 0;

    // Heard with the walker's velocity at the jump, and with the velocity it landed with.
    Reactive::Subject<Engine::Vector3> onJump;
    Reactive::Subject<Engine::Vector3> onLand;

protected:
    // Each raises its event only when someone listens.
    void RaiseJump(const Engine::Vector3& velocity);
    void RaiseLand(const Engine::Vector3& velocity);
};

} // namespace Walker
