#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"

namespace Engine {
class Transform;
}

namespace Physics {

class Collider;
class Rigidbody;

// One hit of a ray or sphere cast.
struct RaycastHit {
    Engine::Vector3 point{0.0f};
    Engine::Vector3 normal{0.0f}; // the surface's outward normal at point
    float distance = 0.0f;        // along the cast from its origin
    Engine::Ref<Collider> collider;

    Rigidbody* rigidbody() const;
    Engine::Transform* transform() const;
};

} // namespace Physics
