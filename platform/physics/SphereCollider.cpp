/*
 * Supplies a ball's collision shape and per-unit-mass inertia, both from one scaled radius so that
 * they agree.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/dynamics/Integration.h"

#include <glm/common.hpp>

namespace Physics {

// Negative values become zero, so the shape never gets a negative radius from here; MarkChanged
// follows the store.
void SphereCollider::SetRadius(float value) {
    _radius = glm::max(value, 0.0f);
    MarkChanged();
}

Shape SphereCollider::MakeShape(const Engine::Vector3& worldCenter, const Mat3& /*rotation*/,
                                const Engine::Vector3& scale) const {
    return Sphere{worldCenter, _radius * glm::max(scale.x, glm::max(scale.y, scale.z))};
}

Vec3 SphereCollider::UnitInertia(const Engine::Vector3& scale) const {
    return SphereInertia(_radius * glm::max(scale.x, glm::max(scale.y, scale.z)), 1.0f);
}

} // namespace Physics
