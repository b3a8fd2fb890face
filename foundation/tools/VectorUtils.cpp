/*
 * Geometry on 3D points: a line meeting a level plane, a turn about a pivot, and a random point in
 * a box.
 */
#include "foundation/tools/VectorUtils.h"

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/random/Random.h"

namespace OrvelCore::Tools::VectorUtils {
namespace {

// Descents up to this count as level, which keeps the division below away from zero.
constexpr float SteepestLevelSlope = 0.00001f;

} // namespace

bool LinePlaneIntersection(const Engine::Vector3& planePosition, const Engine::Vector3& lineOrigin,
                           const Engine::Vector3& lineDirection, Engine::Vector3& intersectPoint) {
    const float descent = -lineDirection.y;
    if (descent > SteepestLevelSlope) {
        // The direction need not be of unit length: from 10 above the plane with a direction y of
        // -0.5, distance is 20 and the drop 10. An origin below the plane gives a negative
        // distance, a point behind it.
        const float distance = (lineOrigin.y - planePosition.y) / descent;
        intersectPoint = lineOrigin + lineDirection * distance;
        return true;
    }
    intersectPoint = Engine::Directions::zero;
    return false;
}

Engine::Vector3 RotatePointAroundPivot(const Engine::Vector3& point, const Engine::Vector3& pivot,
                                       const Engine::Vector3& angles) {
    // The rotation acts about the origin, so the pivot is subtracted first and added back
    // afterwards.
    return pivot + Engine::Quaternion::Euler(angles) * (point - pivot);
}

Engine::Vector3 Random(const Engine::Vector3& min, const Engine::Vector3& max) {
    const float x = Engine::Random::Range(min.x, max.x);
    const float y = Engine::Random::Range(min.y, max.y);
    const float z = Engine::Random::Range(min.z, max.z);
    return {x, y, z};
}

} // namespace OrvelCore::Tools::VectorUtils
