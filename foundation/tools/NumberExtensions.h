#pragma once

#include "platform/engine/math/Vector.h"

namespace OrvelCore::Tools::NumberExtensions {

// Numeric helpers, each an extension operation on its first argument. A pair used as a range holds
// its minimum in x and its maximum in y. Random draws come from the engine's shared generator and
// include both named ends.

bool ToBool(int value);
int ToInt(bool value);

// The largest integer not above t (held at the int range; NaN gives 0); length takes no part.
int FloorToInt(float t, int length);

// The value without its fraction (toward zero), held at the int range; NaN gives 0. Every
// conversion of a computed number to an int goes through this.
int TruncateToInt(double value);

// t wrapped into [0, length] (-1 with length 5 gives 4); a length of 0 gives 0.
int Repeat(int t, int length);
// The value counted in whole steps (rounded down), wrapped: Repeat(floor(value / step), length). A
// step of 0 counts no steps and gives 0.
int Repeat(int value, int length, int step);

// num snapped to the nearest multiple of nearest, halves going to the even multiple. A step of 0
// snaps nothing: the number itself (as an integer: nearest whole number) comes back.
int RoundToNearest(int num, int nearest);
int RoundToNearestInt(float num, int nearest);
float RoundToNearest(float num, float nearest);
double RoundToNearest(double num, float nearest);

// 1 when num >= 0 (zero included), else -1.
float Sign(float num);

// num mapped from iMin..iMax to oMin..oMax, never leaving the output range (oMin when iMin = iMax).
float Remap(float num, float iMin, float iMax, float oMin, float oMax);
float Remap(float num, float iMin, float iMax, const Engine::Vector2& output);
float Remap(float num, const Engine::Vector2& input, float oMin, float oMax);
float Remap(float num, const Engine::Vector2& input, const Engine::Vector2& output);

float Abs(float num);
float DistanceTo(float a, float b);

int Clamp(int v, int min, int max);
int Clamp(int v, const Engine::Vector2Int& minMax);
float Clamp(float v, const Engine::Vector2& minMax);

// Whether thisValue lies between the two bounds, both included, whichever is the smaller.
bool IsBetweenRange(float thisValue, float value1, float value2);
bool IsBetweenRange(int thisValue, int value1, int value2);

int RandomDelta(int thisValue, int delta); // [thisValue - delta, thisValue + delta]
int RandomFrom(int thisValue, int from);   // [from, thisValue]
int RandomTo(int thisValue, int to);       // [thisValue, to]
int RandomFromZero(int thisValue);         // [0, thisValue]
int RandomFromNegative(int thisValue);     // [-thisValue, thisValue]
float RandomFromZero(float thisValue);     // [0, thisValue]
float RandomFromNegative(float thisValue); // [-thisValue, thisValue]

// The larger of the two: a floor at value.
float MinClamp(float thisValue, float value);
int MinClamp(int thisValue, int value);
double MinClamp(double thisValue, double value);
// The smaller of the two: a cap at value.
float MaxClamp(float thisValue, float value);
int MaxClamp(int thisValue, int value);
double MaxClamp(double thisValue, double value);

// drop when thisValue < extreme, else thisValue.
float ClampMinExtreme(float thisValue, float extreme, float drop);
// raise when thisValue > extreme, else thisValue.
float ClampMaxExtreme(float thisValue, float extreme, float raise);

} // namespace OrvelCore::Tools::NumberExtensions
