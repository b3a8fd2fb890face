#pragma once

#include "platform/engine/math/Vector.h"
#include "platform/physics/RaycastHit.h"

#include <array>

namespace OrvelCore::Tools {

class PhysicsUtils {
public:
    // The two hit buffers every call reuses.
    static std::array<::Physics::RaycastHit, 10> hitsUp;
    static std::array<::Physics::RaycastHit, 10> hitsDown;

    // Whether point lies inside a collider of the layers in layerMask (default: all but layer 2):
    // some collider is hit from inside both by a ray straight up (its face's normal pointing up) and
    // by a ray straight down (its normal pointing down). The rays see back faces for the call only;
    // the physics' back-face setting is left as it was.
    static bool IsInsideCollider(const Engine::Vector3& point, int layerMask = -5);
};

} // namespace OrvelCore::Tools
