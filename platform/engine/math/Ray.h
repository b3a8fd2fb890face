#pragma once

#include "platform/engine/math/Vector.h"

namespace Engine {

// A half-line from origin along a unit direction.
struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A plane of the points p with Dot(normal, p) + distance = 0; the normal's side is its front.
struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    float GetDistanceToPoint(const Vector3& point) const;
    // The distance along the ray to where it meets the plane; false when it runs along it or the plane
    // lies behind its origin.
    bool Raycast(const Ray& ray, float& enter) const;
};

} // namespace Engine
