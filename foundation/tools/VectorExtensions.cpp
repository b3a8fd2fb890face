/*
 * Small value helpers on vectors: replacing or adding to one component, drawing from and mapping
 * through a pair used as a range, random offsets, angle wrapping, comparisons and directed moves.
 * They return new values and leave their arguments unchanged. Random draws advance the engine's
 * generator, so the order of calls affects what later draws give.
 */
#include "foundation/tools/VectorExtensions.h"

#include "foundation/tools/NumberExtensions.h"
#include "platform/engine/random/Random.h"

#include <algorithm>
#include <cmath>

namespace OrvelCore::Tools::VectorExtensions {
namespace {

// Directions up to this length are treated as having no direction.
constexpr float ShortestDirection = 0.00001f;

float Added(float component, float value, bool fixIfNeeded) {
    const float sum = component + value;
    // With the fix, 170 + 20 = 190 becomes -170. Only the upper side is wrapped: a sum below -180
    // stays as it is.
    return fixIfNeeded && sum > 180.0f ? sum - 360.0f : sum;
}

} // namespace

Engine::Vector2 SetX(const Engine::Vector2& v, float value) {
    return {value, v.y};
}

Engine::Vector2 SetY(const Engine::Vector2& v, float value) {
    return {v.x, value};
}

Engine::Vector3 SetX(const Engine::Vector3& v, float value) {
    return {value, v.y, v.z};
}

Engine::Vector3 SetY(const Engine::Vector3& v, float value) {
    return {v.x, value, v.z};
}

Engine::Vector3 SetZ(const Engine::Vector3& v, float value) {
    return {v.x, v.y, value};
}

Engine::Vector2 AddX(const Engine::Vector2& v, float value) {
    return {v.x + value, v.y};
}

Engine::Vector2 AddY(const Engine::Vector2& v, float value) {
    return {v.x, v.y + value};
}

Engine::Vector3 AddX(const Engine::Vector3& v, float value, bool fixIfNeeded) {
    return {Added(v.x, value, fixIfNeeded), v.y, v.z};
}

Engine::Vector3 AddY(const Engine::Vector3& v, float value, bool fixIfNeeded) {
    return {v.x, Added(v.y, value, fixIfNeeded), v.z};
}

Engine::Vector3 AddZ(const Engine::Vector3& v, float value, bool fixIfNeeded) {
    return {v.x, v.y, Added(v.z, value, fixIfNeeded)};
}

float RandomXY(const Engine::Vector2& v) {
    return Engine::Random::Range(v.x, v.y);
}

int RandomXY(const Engine::Vector2Int& v) {
    // The integer overload excludes the upper bound, so a pair of 1 and 4 gives 1, 2 or 3.
    return Engine::Random::Range(v.x, v.y);
}

float LerpXY(const Engine::Vector2& v, float t) {
    // The pair (10, 20) gives 12.5 at t = 0.25 and 20 at t = 2, because t is held at 1.
    return v.x + (v.y - v.x) * std::clamp(t, 0.0f, 1.0f);
}

float RemapInXY(const Engine::Vector2& v, float oMin, float oMax, float value) {
    // The pair is the input range here; in RemapOutXY it is the output range.
    return NumberExtensions::Remap(value, v.x, v.y, oMin, oMax);
}

float RemapOutXY(const Engine::Vector2& v, float iMin, float iMax, float value) {
    return NumberExtensions::Remap(value, iMin, iMax, v.x, v.y);
}

Engine::Vector3 RandomInSphere(const Engine::Vector3& v, float radius) {
    return v + Engine::Random::insideUnitSphere() * radius;
}

Engine::Vector3 RandomInCircleXY(const Engine::Vector3& v, float radius) {
    // The unit disc is scaled by the radius, so the offset is at most radius long.
    const Engine::Vector2 point = Engine::Random::insideUnitCircle() * radius;
    return {v.x + point.x, v.y + point.y, v.z};
}

Engine::Vector3 RandomInCircleXZ(const Engine::Vector3& v, float radius) {
    const Engine::Vector2 point = Engine::Random::insideUnitCircle() * radius;
    // The disc's second coordinate, named y, goes to z here, and the height v.y is kept.
    return {v.x + point.x, v.y, v.z + point.y};
}

Engine::Vector3 RandomInCircleYZ(const Engine::Vector3& v, float radius) {
    const Engine::Vector2 point = Engine::Random::insideUnitCircle() * radius;
    return {v.x, v.y + point.x, v.z + point.y};
}

Engine::Vector2 Abs(const Engine::Vector2& v) {
    return {std::fabs(v.x), std::fabs(v.y)};
}

Engine::Vector3 Abs(const Engine::Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

float Fast(float angle) {
    // Exactly 360 skips the modulo and becomes 0 through the subtraction below. 540 is first
    // reduced to 180, which is not above 180 and so stays.
    if (angle > 360.0f) {
        angle = std::fmod(angle, 360.0f);
    }
    return angle > 180.0f ? angle - 360.0f : angle;
}

Engine::Vector2 Fast(const Engine::Vector2& v) {
    // The scalar overload handles each component on its own, so the vector may no longer be the
    // shortest form of the same rotation.
    return {Fast(v.x), Fast(v.y)};
}

Engine::Vector3 Fast(const Engine::Vector3& v) {
    return {Fast(v.x), Fast(v.y), Fast(v.z)};
}

bool AnyLessThan(const Engine::Vector3& v, float value) {
    // Strict, as in the other comparisons here: a component equal to value does not count.
    return v.x < value || v.y < value || v.z < value;
}

bool AnyGreaterThan(const Engine::Vector3& v, float value) {
    return v.x > value || v.y > value || v.z > value;
}

bool AnyXZGreaterThan(const Engine::Vector3& v, float value) {
    // The height y is left out, so a large y alone never makes this true.
    return v.x > value || v.z > value;
}

bool AllLessThan(const Engine::Vector3& v, float value) {
    return v.x < value && v.y < value && v.z < value;
}

bool AllGreaterThan(const Engine::Vector3& v, float value) {
    return v.x > value && v.y > value && v.z > value;
}

float Smallest(const Engine::Vector3& v) {
    if (v.x < v.y && v.x < v.z) {
        return v.x;
    }
    if (v.y < v.x && v.y < v.z) {
        return v.y;
    }
    return v.z;
}

float Biggest(const Engine::Vector3& v) {
    if (v.x > v.y && v.x > v.z) {
        return v.x;
    }
    if (v.y > v.x && v.y > v.z) {
        return v.y;
    }
    return v.z;
}

Engine::Vector3 MultiplyXYZ(const Engine::Vector3& v, const Engine::Vector3& factor) {
    return v * factor;
}

Engine::Vector3 MultiplyXYZ(const Engine::Vector3& v, float x, float y, float z) {
    return {v.x * x, v.y * y, v.z * z};
}

Engine::Vector3 OffsetInDirection(const Engine::Vector3& v, const Engine::Vector3& dir, float distance) {
    const float length = Engine::Magnitude(dir);
    // Leaving here also keeps a zero-length direction from causing a division by zero below.
    if (length <= ShortestDirection) {
        return v;
    }
    // Dividing by the length makes distance count in units whatever the size of dir: (0, 0, 2)
    // with distance 3 adds 3 to z. A negative distance moves the opposite way.
    return v + dir / length * distance;
}

} // namespace OrvelCore::Tools::VectorExtensions
