/*
 * Builds rotations from angles, axes or directions, blends between them and reads Euler angles
 * back. Directions are normalised on entry, and a zero one yields the identity. Because q and -q
 * are the same rotation, comparisons and angles use the absolute dot product, which presumes unit
 * quaternions. RotateTowards chains these pieces: Angle measures the gap and Slerp covers the
 * allowed share of it.
 */
#include "platform/engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/math/MathUtils.h"

namespace Engine {

namespace {

// fmod keeps the sign of its input, so -30 stays -30 and needs the added turn to become 330.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // Rounding can bring a tiny negative value up to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// The axes must be unit length, mutually perpendicular and satisfy Cross(right, up) = forward, or
// the matrix is no rotation.
glm::quat FromAxes(const Vector3& right, const Vector3& up, const Vector3& forward) {
    glm::mat3 basis(right, up, forward);
    return glm::normalize(glm::quat_cast(basis));
}

} // namespace

Quaternion Quaternion::Euler(const Vector3& degrees) {
    glm::quat qx = glm::angleAxis(degrees.x * Math::kDeg2Rad, Directions::right);
    glm::quat qy = glm::angleAxis(degrees.y * Math::kDeg2Rad, Directions::up);
    glm::quat qz = glm::angleAxis(degrees.z * Math::kDeg2Rad, Directions::forward);
    // The rightmost factor acts first, hence z, then x, then y.
    return Quaternion(qy * qx * qz);
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    Vector3 unit = Normalized(axis);
    if (unit == Vector3(0.0f)) {
        return identity();
    }
    return Quaternion(glm::angleAxis(degrees * Math::kDeg2Rad, unit));
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Normalized(forward);
    if (f == Vector3(0.0f)) {
        return identity();
    }
    // The operand order fixes the handedness: world up crossed with world forward gives world
    // right.
    Vector3 r = Normalized(Cross(up, f));
    if (r == Vector3(0.0f)) {
        // Forward is parallel to up: turn from the world forward onto it instead.
        return FromToRotation(Directions::forward, f);
    }
    // Needs no normalising, as f and r are perpendicular unit vectors.
    Vector3 u = Cross(f, r);
    return Quaternion(FromAxes(r, u, f));
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Normalized(from);
    Vector3 b = Normalized(to);
    if (a == Vector3(0.0f) || b == Vector3(0.0f)) {
        return identity();
    }
    float cosine = Engine::Dot(a, b);
    // For opposite directions both 1 + cosine and the cross product vanish, so the formula below
    // has no axis left. A half turn about any perpendicular axis does the job; world right serves
    // to find one unless a lies almost along it, when world up takes over.
    if (cosine < -0.999999f) {
        Vector3 axis = Cross(Directions::right, a);
        if (SqrMagnitude(axis) < 1e-6f) {
            axis = Cross(Directions::up, a);
        }
        return AngleAxis(180.0f, axis);
    }
    Vector3 axis = Cross(a, b);
    // This sum points along the half-angle quaternion, so normalising is enough. At 90 degrees it
    // is (1, axis), which becomes about 0.707 and 0.707 * axis.
    return Quaternion(glm::normalize(glm::quat(1.0f + cosine, axis.x, axis.y, axis.z)));
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    return Quaternion(glm::inverse(q.value));
}

float Quaternion::Dot(const Quaternion& a, const Quaternion& b) {
    return glm::dot(a.value, b.value);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The cap keeps rounding above 1 out of acos, which would return NaN.
    float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Gaps under about 0.16 degrees count as zero.
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Math::kRad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion(glm::normalize(glm::slerp(a.value, b.value, Math::Clamp01(t))));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    float k = Math::Clamp01(t);
    // Negating b when the dot product is negative keeps the blend on the shorter arc.
    glm::quat target = Dot(a, b) < 0.0f ? -b.value : b.value;
    return Quaternion(glm::normalize(a.value * (1.0f - k) + target * k));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Also guards the division below; a nearly equal rotation snaps to the target.
    if (angle == 0.0f) {
        return to;
    }
    // With 90 degrees to go and a limit of 30, t is 1/3.
    return Slerp(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Vector3 Quaternion::eulerAngles() const {
    glm::mat3 m = glm::mat3_cast(glm::normalize(value));
    // m[column][row]; with R = Ry * Rx * Rz: R(1,2) = -sin x, R(0,2) = sin y cos x, R(2,2) = cos y cos x,
    // R(1,0) = cos x sin z, R(1,1) = cos x cos z.
    float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Near the poles cos x approaches zero and both atan2 calls here would lose their arguments.
    // The other branch leaves z at 0, so Euler(90, 30, 10) reads back as about (90, 20, 0).
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: the roll folds into the heading.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return Vector3(WrapDegrees(x * Math::kRad2Deg), WrapDegrees(y * Math::kRad2Deg),
                   WrapDegrees(z * Math::kRad2Deg));
}

Quaternion Quaternion::normalized() const {
    return Quaternion(glm::normalize(value));
}

// Compares rotations, not components: q equals -q, and a gap under about 0.16 degrees counts as
// equal.
bool Quaternion::operator==(const Quaternion& other) const {
    return std::fabs(Dot(*this, other)) > 1.0f - 1e-6f;
}

} // namespace Engine
