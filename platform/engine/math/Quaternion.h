#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/math/Vector.h"

namespace Engine {

// A rotation. Euler angles are in degrees and apply about z first, then x, then y (the rotation is
// Ry * Rx * Rz): y turns the heading (Euler(0, 90, 0) turns forward into right), x pitches (positive
// x turns forward downward), z rolls (positive z turns right into up).
struct Quaternion {
    glm::quat value{1.0f, 0.0f, 0.0f, 0.0f};

    constexpr Quaternion() = default;
    constexpr explicit Quaternion(const glm::quat& q)
        : value(q) {}
    // Components in the order x, y, z, w.
    constexpr Quaternion(float x, float y, float z, float w)
        : value(w, x, y, z) {}

    static Quaternion identity() { return Quaternion(); }
    static Quaternion Euler(const Vector3& degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // The rotation whose forward is `forward` and whose up lies in the plane of forward and `up`;
    // identity for a zero forward. A forward parallel to up keeps the best heading it can.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Directions::up);
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion Inverse(const Quaternion& q);
    // The angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static float Dot(const Quaternion& a, const Quaternion& b);
    // Spherical and normalised linear interpolation, t clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    // Turns from toward to by at most maxDegreesDelta.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

    float x() const { return value.x; }
    float y() const { return value.y; }
    float z() const { return value.z; }
    float w() const { return value.w; }
    // Euler angles (same order as Euler) with every component in [0, 360).
    Vector3 eulerAngles() const;
    Quaternion normalized() const;

    Quaternion operator*(const Quaternion& other) const { return Quaternion(value * other.value); }
    Vector3 operator*(const Vector3& v) const { return value * v; }
    bool operator==(const Quaternion& other) const;
};

} // namespace Engine
