#pragma once

// Scalar helpers of the engine (angles in degrees).
namespace Engine::Math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

float Clamp01(float value);
float Clamp(float value, float min, float max);
// a + (b - a) * t with t clamped to [0, 1].
float Lerp(float a, float b, float t);
// Where value lies between a and b, clamped to [0, 1] (0 when a equals b).
float InverseLerp(float a, float b, float value);
// Moves current toward target by at most maxDelta.
float MoveTowards(float current, float target, float maxDelta);
// value wrapped into [0, length).
float Repeat(float value, float length);
// The shortest difference from current to target in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
bool Approximately(float a, float b);

} // namespace Engine::Math
