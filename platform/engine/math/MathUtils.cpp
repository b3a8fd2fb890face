/*
 * Scalar clamping, blending, stepping and angle wrapping, where the later helpers build on the
 * clamps and on Repeat.
 */
#include "platform/engine/math/MathUtils.h"

#include <algorithm>
#include <cmath>

namespace Engine::Math {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float InverseLerp(float a, float b, float value) {
    // Also works for a descending range: a 10, b 0, value 2 gives -8 / -10 = 0.8.
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
    return delta > 180.0f ? delta - 360.0f : delta;
}

bool Approximately(float a, float b) {
    // The tolerance scales with the larger magnitude; its tiny floor lets two zeros pass the
    // strict comparison.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-37f * 8.0f);
}

} // namespace Engine::Math
