#pragma once

#include "platform/physics/geometry/Shapes.h"

// Point and pair tests on the convex shapes.
namespace Physics {

// The point of segment a-b nearest to point; t (when given) receives its parameter in [0, 1].
Vec3 ClosestPointOnSegment(const Vec3& point, const Vec3& a, const Vec3& b, float* t = nullptr);

// The nearest points of segments p0-p1 and q0-q1.
void ClosestPointsOfSegments(const Vec3& p0, const Vec3& p1, const Vec3& q0, const Vec3& q1, Vec3& onP,
                             Vec3& onQ);

// The point of the shape (surface or interior) nearest to point; the point itself when inside.
Vec3 ClosestPoint(const Shape& shape, const Vec3& point);

// Whether point lies inside the shape or on its surface.
bool Contains(const Shape& shape, const Vec3& point);

// Whether the two shapes touch or overlap.
bool Overlaps(const Shape& a, const Shape& b);

// Parameter along segment a-b (in [0, 1]) of the segment point nearest to the box.
float ClosestSegmentParameterToBox(const Box& box, const Vec3& a, const Vec3& b);

} // namespace Physics
