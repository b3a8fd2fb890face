#pragma once

#include "platform/engine/math/Vector.h"

namespace OrvelCore::Tools::VectorExtensions {

// Helpers on 2- and 3-component vectors, each an extension operation on its first argument. A pair
// used as a range holds its minimum in x and its maximum in y. Random values come from the engine's
// shared generator.

Engine::Vector2 SetX(const Engine::Vector2& v, float value);
Engine::Vector2 SetY(const Engine::Vector2& v, float value);
Engine::Vector3 SetX(const Engine::Vector3& v, float value);
Engine::Vector3 SetY(const Engine::Vector3& v, float value);
Engine::Vector3 SetZ(const Engine::Vector3& v, float value);

Engine::Vector2 AddX(const Engine::Vector2& v, float value);
Engine::Vector2 AddY(const Engine::Vector2& v, float value);
// With fixIfNeeded a component that ends above 180 has 360 subtracted once (Euler-angle wrap).
Engine::Vector3 AddX(const Engine::Vector3& v, float value, bool fixIfNeeded = false);
Engine::Vector3 AddY(const Engine::Vector3& v, float value, bool fixIfNeeded = false);
Engine::Vector3 AddZ(const Engine::Vector3& v, float value, bool fixIfNeeded = false);

// A uniform value in [x, y]; for an integer pair a uniform integer in [x, y), y excluded.
float RandomXY(const Engine::Vector2& v);
int RandomXY(const Engine::Vector2Int& v);
// x + (y - x) * t with t clamped to [0, 1].
float LerpXY(const Engine::Vector2& v, float t);
// value mapped from the range x..y to oMin..oMax, never leaving the output range.
float RemapInXY(const Engine::Vector2& v, float oMin, float oMax, float value);
// value mapped from iMin..iMax to the range x..y, never leaving it.
float RemapOutXY(const Engine::Vector2& v, float iMin, float iMax, float value);

// v plus a uniform random point of the ball, or of the disc in the named plane (the disc's first
// coordinate goes to the first named axis; the third component is unchanged).
Engine::Vector3 RandomInSphere(const Engine::Vector3& v, float radius);
Engine::Vector3 RandomInCircleXY(const Engine::Vector3& v, float radius);
Engine::Vector3 RandomInCircleXZ(const Engine::Vector3& v, float radius);
Engine::Vector3 RandomInCircleYZ(const Engine::Vector3& v, float radius);

Engine::Vector2 Abs(const Engine::Vector2& v);
Engine::Vector3 Abs(const Engine::Vector3& v);

// An angle brought near (-180, 180]: above 360 it is first taken modulo 360, then above 180 it has
// 360 subtracted (370 gives 10, 270 gives -90, 540 gives 180; -270 stays). Per component for vectors.
float Fast(float angle);
Engine::Vector2 Fast(const Engine::Vector2& v);
Engine::Vector3 Fast(const Engine::Vector3& v);

bool AnyLessThan(const Engine::Vector3& v, float value);
bool AnyGreaterThan(const Engine::Vector3& v, float value);
bool AnyXZGreaterThan(const Engine::Vector3& v, float value);
bool AllLessThan(const Engine::Vector3& v, float value);
bool AllGreaterThan(const Engine::Vector3& v, float value);

// The smallest / largest component, compared strictly: x or y wins only when strictly beyond both
// others, else z is given.
float Smallest(const Engine::Vector3& v);
float Biggest(const Engine::Vector3& v);

Engine::Vector3 MultiplyXYZ(const Engine::Vector3& v, const Engine::Vector3& factor);
Engine::Vector3 MultiplyXYZ(const Engine::Vector3& v, float x, float y, float z);

// v moved distance along dir; unchanged when dir is shorter than 0.00001.
Engine::Vector3 OffsetInDirection(const Engine::Vector3& v, const Engine::Vector3& dir, float distance);

} // namespace OrvelCore::Tools::VectorExtensions
