#pragma once

#include "platform/physics/geometry/Shapes.h"

#include <optional>

// Ray and sphere casts against single shapes.
namespace Physics {

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f}; // unit length
};

struct CastHit {
    Vec3 point{0.0f};
    Vec3 normal{0.0f}; // outward normal of the shape's surface at point
    float distance = 0.0f;
};

// The first point along the ray within maxDistance where it meets the shape. A ray that starts inside
// the shape meets it only when hitBackFaces is set: the hit is then where the ray leaves the shape,
// with the outward normal of the face it leaves through.
std::optional<CastHit> RayCast(const Shape& shape, const Ray& ray, float maxDistance, bool hitBackFaces);

// The first contact of a sphere of the given radius swept from the ray's origin along its direction
// for at most maxDistance. A shape the sphere already touches at its start is not reported. The hit
// point is the touching point on the shape, the normal points from the shape towards the sphere.
std::optional<CastHit> SphereCast(const Shape& shape, const Ray& ray, float radius, float maxDistance);

} // namespace Physics
