#pragma once

namespace OrvelCore::Tools {

// Which tick drives a behaviour.
enum class UpdateMethod {
    None = 0,
    Frame = 1,
    LateFrame = 2,
    PhysicsStep = 3,
};

} // namespace OrvelCore::Tools
