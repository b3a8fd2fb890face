/*
 * Box arithmetic on a centre and half-size. The corners are derived on demand, so the methods that
 * enclose something take the current corners, widen them and store the result back through
 * SetMinMax.
 */
#include "platform/engine/math/Bounds.h"

#include <glm/common.hpp>

namespace Engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    // Corners (0, 0, 0) and (4, 2, 2) give extents (2, 1, 1) and then centre (2, 1, 1).
    _extents = (max - min) * 0.5f;
    _center = min + _extents;
}

// A default box is a point at the origin, so growing one from it keeps the origin inside.
void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

void Bounds::Expand(float amount) {
    // Half the amount goes to each side, which leaves the centre in place.
    _extents += Vector3(amount * 0.5f);
}

bool Bounds::Contains(const Vector3& point) const {
    Vector3 low = min();
    Vector3 high = max();
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y &&
           point.z >= low.z && point.z <= high.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    Vector3 low = min();
    Vector3 high = max();
    Vector3 otherLow = other.min();
    Vector3 otherHigh = other.max();
    return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y && high.y >= otherLow.y &&
           low.z <= otherHigh.z && high.z >= otherLow.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    return glm::clamp(point, min(), max());
}

} // namespace Engine
