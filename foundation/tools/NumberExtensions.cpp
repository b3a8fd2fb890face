/*
 * Converts, rounds, remaps, clamps and randomises numbers. Conversions from floating point and the
 * bounds of integer draws pass through SaturatedInt, so a value beyond the int range stops at the
 * nearest limit instead of overflowing. The vector overloads read x and y as the two ends of a
 * range.
 */
#include "foundation/tools/NumberExtensions.h"

#include "platform/engine/random/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace OrvelCore::Tools::NumberExtensions {
namespace {

// A whole-numbered float or double as an int, held at the int range; NaN gives 0.
template <typename Number>
int SaturatedInt(Number whole) {
    // NaN must be caught first: it fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(whole)) {
        return 0;
    }
    if (whole <= static_cast<Number>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    // As a float the int maximum rounds up to 2147483648, so the comparison must include equality
    // to keep that value from the cast.
    if (whole >= static_cast<Number>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(whole);
}

int SaturatedInt(std::int64_t whole) {
    return static_cast<int>(
        std::clamp<std::int64_t>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The nearest integer, halves to the even one (the default rounding mode).
template <typename Number>
Number RoundHalfToEven(Number x) {
    // 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(x);
}

std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    // Integer division truncates toward zero, so an inexact quotient with mixed signs needs one
    // less: -7 / 2 gives -3, while the floor is -4.
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// An inclusive integer draw: the generator excludes its upper end, so it gets the end plus one.
int RandomInclusive(std::int64_t from, std::int64_t to) {
    return Engine::Random::Range(SaturatedInt(from), SaturatedInt(to + 1));
}

} // namespace

bool ToBool(int value) {
    // Negative numbers count as false, unlike in the language's own conversion.
    return value > 0;
}

int ToInt(bool value) {
    return value ? 1 : 0;
}

int FloorToInt(float t, int /*length*/) {
    return SaturatedInt(std::floor(t));
}

int TruncateToInt(double value) {
    return SaturatedInt(std::trunc(value));
}

int Repeat(int t, int length) {
    if (length == 0) {
        return 0;
    }
    // Flooring makes negative values wrap from the top: for t -1 and length 5 the quotient is -1
    // and the result 4.
    const float quotient = std::floor(static_cast<float>(t) / static_cast<float>(length));
    const float wrapped = static_cast<float>(t) - static_cast<float>(length) * quotient;
    if (wrapped < 0.0f) {
        return 0;
    }
    return wrapped > static_cast<float>(length) ? length : SaturatedInt(wrapped);
}

int Repeat(int value, int length, int step) {
    if (step == 0) {
        return 0;
    }
    // Each run of `step` values shares one result: with step 2 and length 3, values 0 to 6 give 0,
    // 0, 1, 1, 2, 2, 0.
    return Repeat(SaturatedInt(FloorDivide(value, step)), length);
}

int RoundToNearest(int num, int nearest) {
    return RoundToNearestInt(static_cast<float>(num), nearest);
}

int RoundToNearestInt(float num, int nearest) {
    if (nearest == 0) {
        // With no step to round to, the result is the nearest whole number; the floating-point
        // overloads return num unchanged instead.
        return SaturatedInt(RoundHalfToEven(num));
    }
    const int steps = SaturatedInt(RoundHalfToEven(num / static_cast<float>(nearest)));
    // The product is formed in 64 bits so that it cannot overflow before it is limited. For 12.5
    // and nearest 5, 2.5 steps round to the even 2, giving 10.
    return SaturatedInt(static_cast<std::int64_t>(steps) * nearest);
}

float RoundToNearest(float num, float nearest) {
    if (nearest == 0.0f) {
        return num;
    }
    return RoundHalfToEven(num / nearest) * nearest;
}

double RoundToNearest(double num, float nearest) {
    if (nearest == 0.0f) {
        return num;
    }
    const double step = static_cast<double>(nearest);
    return RoundHalfToEven(num / step) * step;
}

float Sign(float num) {
    // Zero counts as positive, so the result is never 0.
    return num >= 0.0f ? 1.0f : -1.0f;
}

float Remap(float num, float iMin, float iMax, float oMin, float oMax) {
    // Equal input ends would divide by zero, so they map to oMin. Otherwise 5 in 0 to 10 gives t
    // 0.5, which is 150 in 100 to 200; inputs outside the range stop at its ends.
    const float t = iMin == iMax ? 0.0f : std::clamp((num - iMin) / (iMax - iMin), 0.0f, 1.0f);
    return oMin + (oMax - oMin) * t;
}

float Remap(float num, float iMin, float iMax, const Engine::Vector2& output) {
    return Remap(num, iMin, iMax, output.x, output.y);
}

float Remap(float num, const Engine::Vector2& input, float oMin, float oMax) {
    return Remap(num, input.x, input.y, oMin, oMax);
}

float Remap(float num, const Engine::Vector2& input, const Engine::Vector2& output) {
    return Remap(num, input.x, input.y, output.x, output.y);
}

float Abs(float num) {
    return std::fabs(num);
}

float DistanceTo(float a, float b) {
    return std::fabs(a - b);
}

int Clamp(int v, int min, int max) {
    // The minimum is tested first, so it wins for a value below it even if min exceeds max.
    if (v < min) {
        return min;
    }
    return v > max ? max : v;
}

int Clamp(int v, const Engine::Vector2Int& minMax) {
    return Clamp(v, minMax.x, minMax.y);
}

float Clamp(float v, const Engine::Vector2& minMax) {
    if (v < minMax.x) {
        return minMax.x;
    }
    return v > minMax.y ? minMax.y : v;
}

bool IsBetweenRange(float thisValue, float value1, float value2) {
    // The two ends may come in either order, and both belong to the range.
    return thisValue >= std::min(value1, value2) && thisValue <= std::max(value1, value2);
}

bool IsBetweenRange(int thisValue, int value1, int value2) {
    return thisValue >= std::min(value1, value2) && thisValue <= std::max(value1, value2);
}

int RandomDelta(int thisValue, int delta) {
    // Widening before the arithmetic keeps both ends from overflowing; 10 with delta 3 draws from
    // 7 to 13.
    return RandomInclusive(static_cast<std::int64_t>(thisValue) - delta,
                           static_cast<std::int64_t>(thisValue) + delta);
}

int RandomFrom(int thisValue, int from) {
    // Here thisValue is the upper end; in RandomTo it is the lower one.
    return RandomInclusive(from, thisValue);
}

int RandomTo(int thisValue, int to) {
    return RandomInclusive(thisValue, to);
}

int RandomFromZero(int thisValue) {
    return RandomInclusive(0, thisValue);
}

int RandomFromNegative(int thisValue) {
    // Negated in 64 bits because the smallest int has no positive counterpart.
    return RandomInclusive(-static_cast<std::int64_t>(thisValue), thisValue);
}

float RandomFromZero(float thisValue) {
    return Engine::Random::Range(0.0f, thisValue);
}

float RandomFromNegative(float thisValue) {
    return Engine::Random::Range(-thisValue, thisValue);
}

float MinClamp(float thisValue, float value) {
    // The second argument is the lower bound, hence the larger of the two; MaxClamp mirrors this
    // with an upper bound.
    return std::max(thisValue, value);
}

int MinClamp(int thisValue, int value) {
    return std::max(thisValue, value);
}

double MinClamp(double thisValue, double value) {
    return std::max(thisValue, value);
}

float MaxClamp(float thisValue, float value) {
    return std::min(thisValue, value);
}

int MaxClamp(int thisValue, int value) {
    return std::min(thisValue, value);
}

double MaxClamp(double thisValue, double value) {
    return std::min(thisValue, value);
}

float ClampMinExtreme(float thisValue, float extreme, float drop) {
    // A value below the limit is replaced by drop, not by the limit: with extreme 5 and drop 0, 3
    // becomes 0 while 5 stays.
    return thisValue < extreme ? drop : thisValue;
}

float ClampMaxExtreme(float thisValue, float extreme, float raise) {
    // The comparison is strict, so a value equal to extreme passes unchanged.
    return thisValue > extreme ? raise : thisValue;
}

} // namespace OrvelCore::Tools::NumberExtensions
