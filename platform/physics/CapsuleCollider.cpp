/*
 * Builds a capsule's world segment and its unit-mass inertia from radius, height and axis. Both
 * take their dimensions from Scaled, so shape and inertia agree under any scale.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/log/Log.h"
#include "platform/physics/dynamics/Integration.h"

#include <glm/common.hpp>

namespace Physics {

namespace {

struct ScaledCapsule {
    float radius;
    float height;
};

// For direction 1 the remainders pick axes 2 and 0. Radius 0.5 and height 2 at scale (3, 1, 1)
// give radius 1.5 and a height raised from 2 to 3, which is a sphere.
ScaledCapsule Scaled(float radius, float height, int direction, const Engine::Vector3& scale) {
    float across = glm::max(scale[(direction + 1) % 3], scale[(direction + 2) % 3]);
    float scaledRadius = radius * across;
    return {scaledRadius, glm::max(height * scale[direction], 2.0f * scaledRadius)};
}

} // namespace

void CapsuleCollider::SetRadius(float value) {
    _radius = glm::max(value, 0.0f);
    MarkChanged();
}

void CapsuleCollider::SetHeight(float value) {
    _height = glm::max(value, 0.0f);
    MarkChanged();
}

void CapsuleCollider::SetDirection(int value) {
    // The direction later indexes the scale and rotation axes, so a refused value leaves the old
    // one in place.
    if (value < 0 || value > 2) {
        Log::Error(Log::Format("Capsule direction must be 0, 1 or 2, not {0}", value));
        return;
    }
    _direction = value;
    MarkChanged();
}

Shape CapsuleCollider::MakeShape(const Engine::Vector3& worldCenter, const Mat3& rotation,
                                 const Engine::Vector3& scale) const {
    ScaledCapsule size = Scaled(_radius, _height, _direction, scale);
    // The segment joins the centres of the caps. Scaled keeps the height at twice the radius or
    // more, so this half length does not turn negative.
    Engine::Vector3 halfSegment = rotation[_direction] * (0.5f * size.height - size.radius);
    return Capsule{worldCenter - halfSegment, worldCenter + halfSegment, size.radius};
}

Vec3 CapsuleCollider::UnitInertia(const Engine::Vector3& scale) const {
    ScaledCapsule size = Scaled(_radius, _height, _direction, scale);
    Vec3 alongY = CapsuleInertia(size.radius, size.height, 1.0f);
    Vec3 inertia(alongY.x);
    // The value across the axis fills all three components first; the value about the axis then
    // replaces the one for the chosen direction.
    inertia[_direction] = alongY.y;
    return inertia;
}

} // namespace Physics
