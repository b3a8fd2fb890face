/*
 * Computes axis-aligned bounds for the shapes and the basic operations on such bounds. BoundsOf
 * selects the routine by the type held in the variant.
 */
#include "platform/physics/geometry/Shapes.h"

#include <glm/common.hpp>

namespace Physics {

bool Aabb::Overlaps(const Aabb& other) const {
    // Intervals must meet on all three axes; the inclusive comparisons make bounds that share just
    // a face overlap.
    return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
           min.z <= other.max.z && max.z >= other.min.z;
}

bool Aabb::Contains(const Vec3& point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

Aabb Aabb::Expanded(float margin) const {
    // A negative margin shrinks the bounds and can push min past max.
    return {min - Vec3(margin), max + Vec3(margin)};
}

Aabb Aabb::Merged(const Aabb& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
}

namespace {

Aabb BoundsOfSphere(const Sphere& sphere) {
    return {sphere.center - Vec3(sphere.radius), sphere.center + Vec3(sphere.radius)};
}

Aabb BoundsOfBox(const Box& box) {
    Vec3 reach(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        // Each box axis adds its absolute share to every world axis. A cube with half extents 1,
        // turned 45 degrees about y, reaches about 0.707 + 0.707 = 1.414 along x.
        reach += glm::abs(box.Axis(axis)) * box.halfExtents[axis];
    }
    return {box.center - reach, box.center + reach};
}

Aabb BoundsOfCapsule(const Capsule& capsule) {
    return {glm::min(capsule.pointA, capsule.pointB) - Vec3(capsule.radius),
            glm::max(capsule.pointA, capsule.pointB) + Vec3(capsule.radius)};
}

} // namespace

Aabb BoundsOf(const Shape& shape) {
    if (const auto* sphere = std::get_if<Sphere>(&shape)) {
        return BoundsOfSphere(*sphere);
    }
    if (const auto* box = std::get_if<Box>(&shape)) {
        return BoundsOfBox(*box);
    }
    return BoundsOfCapsule(std::get<Capsule>(shape));
}

} // namespace Physics
