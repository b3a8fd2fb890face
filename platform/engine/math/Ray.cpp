/*
 * Measures signed distance to a plane and divides it by the ray's rate along the normal to find
 * the hit.
 */
#include "platform/engine/math/Ray.h"

#include <cmath>

namespace Engine {

float Plane::GetDistanceToPoint(const Vector3& point) const {
    return Dot(normal, point) + distance;
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Dot(normal, ray.direction);
    if (std::abs(along) < 1e-6f) {
        enter = 0.0f;
        return false;
    }
    // From height 4 straight down onto the ground plane, along is -1 and enter is 4. A plane
    // behind the origin leaves enter negative.
    enter = -GetDistanceToPoint(ray.origin) / along;
    return enter >= 0.0f;
}

} // namespace Engine
