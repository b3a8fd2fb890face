#pragma once

#include "platform/engine/math/Vector.h"

namespace OrvelCore::Tools::VectorUtils {

// Where a line going down meets the horizontal plane through planePosition. A line that does not go
// down (its direction's y is above -0.00001) meets nothing: intersectPoint becomes zero and the
// result is false.
bool LinePlaneIntersection(const Engine::Vector3& planePosition, const Engine::Vector3& lineOrigin,
                           const Engine::Vector3& lineDirection, Engine::Vector3& intersectPoint);

// The point turned about the pivot by the Euler angles (degrees).
Engine::Vector3 RotatePointAroundPivot(const Engine::Vector3& point, const Engine::Vector3& pivot,
                                       const Engine::Vector3& angles);

// Three uniform values, x in [min.x, max.x], then y, then z.
Engine::Vector3 Random(const Engine::Vector3& min, const Engine::Vector3& max);

} // namespace OrvelCore::Tools::VectorUtils
