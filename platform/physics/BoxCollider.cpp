/*
 * Turns a box size into the world shape and the unit-mass inertia, both from the same scaled half
 * extents.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/dynamics/Integration.h"

#include <glm/common.hpp>

namespace Physics {

void BoxCollider::SetSize(const Engine::Vector3& value) {
    // Negative components become 0: (2, -1, 3) is stored as (2, 0, 3).
    _size = glm::max(value, Engine::Vector3(0.0f));
    MarkChanged();
}

Shape BoxCollider::MakeShape(const Engine::Vector3& worldCenter, const Mat3& rotation,
                             const Engine::Vector3& scale) const {
    return Box{worldCenter, rotation, _size * scale * 0.5f};
}

Vec3 BoxCollider::UnitInertia(const Engine::Vector3& scale) const {
    return BoxInertia(_size * scale * 0.5f, 1.0f);
}

} // namespace Physics
