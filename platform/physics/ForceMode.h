#pragma once

namespace Physics {

// How Rigidbody::AddForce and AddTorque read their vector.
enum class ForceMode {
    Force = 0,          // continuous, scaled by the step and divided by the mass
    Impulse = 1,        // at once, divided by the mass
    VelocityChange = 2, // at once, added to the velocity as it is
    Acceleration = 5,   // continuous, scaled by the step, the mass ignored
};

} // namespace Physics
