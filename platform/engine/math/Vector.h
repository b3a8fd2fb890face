#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// The engine's vector types and the operations on them. World convention: y is up, z is forward,
// x is right; angles are in degrees.
namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;

// The named unit directions of the world.
namespace Directions {
inline constexpr Vector3 zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 back{0.0f, 0.0f, -1.0f};
} // namespace Directions

// Below this length a vector counts as zero: normalising it gives zero.
inline constexpr float kVectorEpsilon = 1e-5f;

float Magnitude(const Vector2& v);
float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector2& v);
float SqrMagnitude(const Vector3& v);
// The unit vector of v, or zero when v is (nearly) zero.
Vector2 Normalized(const Vector2& v);
Vector3 Normalized(const Vector3& v);
float Dot(const Vector2& a, const Vector2& b);
float Dot(const Vector3& a, const Vector3& b);
Vector3 Cross(const Vector3& a, const Vector3& b);
float Distance(const Vector2& a, const Vector2& b);
float Distance(const Vector3& a, const Vector3& b);
// a + (b - a) * t with t clamped to [0, 1]; LerpUnclamped does not clamp.
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
// Moves current toward target by at most maxDistanceDelta, never past it.
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
// v shortened to at most maxLength (direction kept).
Vector2 ClampMagnitude(const Vector2& v, float maxLength);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
// The part of v along onNormal (zero for a zero normal) and the part of v in the plane of planeNormal.
Vector3 Project(const Vector3& v, const Vector3& onNormal);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
Vector3 Reflect(const Vector3& direction, const Vector3& normal);
// The unsigned angle in degrees between two directions (0 when either is zero).
float Angle(const Vector2& from, const Vector2& to);
float Angle(const Vector3& from, const Vector3& to);
// The angle from `from` to `to` in degrees, counter-clockwise positive (2D), or about `axis` (3D).
float SignedAngle(const Vector2& from, const Vector2& to);
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
// The component-wise product.
Vector3 Scale(const Vector3& a, const Vector3& b);

} // namespace Engine
