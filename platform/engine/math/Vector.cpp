/*
 * Lengths, products, blending, projection and angles for 2D and 3D vectors. Lengths derive from
 * SqrMagnitude, and where both dimensions share a longer algorithm, a file-local template holds it
 * and the public overloads just forward to it. Code that divides by a length tests it first and
 * falls back to a fixed answer, such as the zero vector or 0 degrees.
 */
#include "platform/engine/math/Vector.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/math/MathUtils.h"

namespace Engine {

float Magnitude(const Vector2& v) {
    return std::sqrt(SqrMagnitude(v));
}
float Magnitude(const Vector3& v) {
    return std::sqrt(SqrMagnitude(v));
}
float SqrMagnitude(const Vector2& v) {
    return v.x * v.x + v.y * v.y;
}
float SqrMagnitude(const Vector3& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

Vector2 Normalized(const Vector2& v) {
    float length = Magnitude(v);
    // The cut-off avoids dividing by a length so small that the direction is mostly rounding
    // noise; callers can test for the exact zero vector.
    return length > kVectorEpsilon ? v / length : Vector2(0.0f);
}

Vector3 Normalized(const Vector3& v) {
    float length = Magnitude(v);
    return length > kVectorEpsilon ? v / length : Vector3(0.0f);
}

float Dot(const Vector2& a, const Vector2& b) {
    return a.x * b.x + a.y * b.y;
}
float Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vector3 Cross(const Vector3& a, const Vector3& b) {
    return glm::cross(a, b);
}
float Distance(const Vector2& a, const Vector2& b) {
    return Magnitude(a - b);
}
float Distance(const Vector3& a, const Vector3& b) {
    return Magnitude(a - b);
}

Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * Math::Clamp01(t);
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Math::Clamp01(t);
}
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

// Returning the target itself once it is within reach makes the arrival exact, so callers can
// compare for equality. A negative step moves away from the target.
template <typename V>
static V MoveTowardsImpl(const V& current, const V& target, float maxDistanceDelta) {
    V toTarget = target - current;
    float distance = Magnitude(toTarget);
    // The zero test matters for a negative step, where the first condition fails and the division
    // would be 0 / 0.
    if (distance <= maxDistanceDelta || distance == 0.0f) {
        return target;
    }
    return current + toTarget / distance * maxDistanceDelta;
}

Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}

template <typename V>
static V ClampMagnitudeImpl(const V& v, float maxLength) {
    float length = Magnitude(v);
    // (3, 4) limited to 2.5 has length 5 and becomes (1.5, 2). Shorter vectors pass through
    // unchanged, never lengthened.
    return length > maxLength && length > 0.0f ? v / length * maxLength : v;
}

Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
    return ClampMagnitudeImpl(v, maxLength);
}
Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    return ClampMagnitudeImpl(v, maxLength);
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    float sqrLength = SqrMagnitude(onNormal);
    // The epsilon is squared because it is compared with a squared length.
    if (sqrLength < kVectorEpsilon * kVectorEpsilon) {
        return Vector3(0.0f);
    }
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0) gives
    // 6 / 4 = 1.5, hence (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    // A zero normal projects to zero, so v comes back whole.
    return v - Project(v, planeNormal);
}

// The normal must be unit length, since nothing here divides by it. Direction (1, -1, 0) against
// up has dot product -1 and comes out as (1, 1, 0).
Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
    return direction - 2.0f * Dot(direction, normal) * normal;
}

template <typename V>
static float AngleImpl(const V& from, const V& to) {
    float lengths = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (lengths < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the quotient of parallel vectors just past 1, where acos gives NaN.
    float cosine = std::clamp(Dot(from, to) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * Math::kRad2Deg;
}

float Angle(const Vector2& from, const Vector2& to) {
    return AngleImpl(from, to);
}
float Angle(const Vector3& from, const Vector3& to) {
    return AngleImpl(from, to);
}

float SignedAngle(const Vector2& from, const Vector2& to) {
    float angle = Angle(from, to);
    // The sign is that of the 2D cross product: (1, 0) to (0, 1) gives 1, so +90. Opposite
    // directions give 0 and stay at +180.
    return from.x * to.y - from.y * to.x < 0.0f ? -angle : angle;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float angle = Angle(from, to);
    // Just the sign of this product is used, so axis need not be unit length. Forward to right
    // about up is +90.
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 Scale(const Vector3& a, const Vector3& b) {
    // In glm, * between vectors multiplies per component; it is neither a dot nor a cross product.
    return a * b;
}

} // namespace Engine
