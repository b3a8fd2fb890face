/*
 * Maps linear progress to eased progress, one formula per curve, with no state: the result depends
 * only on the arguments. EvaluateCurve picks the formula, and the helpers above it serve the
 * families that share one. For Elastic and Bounce only the Out form is written out. The In form is
 * that curve turned around, 1 - Out(1 - t), and the InOut form plays each at half size in its half
 * of the time.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Tween {

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Four parabolas of equal steepness, each moved along t and raised so that neighbours meet at
// exactly 1. For t = 0.5 the second applies: 0.5 - 1.5 / 2.75 is about -0.045, giving 0.0156 +
// 0.75 = 0.7656.
float OutBounce(float t) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1.0f / d1) {
        return n1 * t * t;
    }
    if (t < 2.0f / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

// The Elastic family as an ease-out curve of amplitude a and period p: a sine decaying by 2^-10t
// around 1, phase-shifted so it starts at 0.
float OutElastic(float t, float amplitude, float period) {
    if (t <= 0.0f) {
        return 0.0f;
    }
    // The decaying sine has not fully died out at t = 1, so the end is returned exactly.
    if (t >= 1.0f) {
        return 1.0f;
    }
    // Below 1 the asin of 1 / a would be NaN, and a period of 0 would divide by zero.
    const float a = amplitude < 1.0f ? 1.0f : amplitude;
    const float p = period <= 0.0f ? EaseShape::defaultPeriod : period;
    // With a = 1 and p = 0.3 the shift is p / 4 = 0.075, so at t = 0 the sine is -1 and the result
    // 0.
    const float shift = p / (2.0f * pi) * std::asin(1.0f / a);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * (2.0f * pi) / p) + 1.0f;
}

float Power(float t, int exponent) {
    float result = 1.0f;
    for (int i = 0; i < exponent; ++i) {
        result *= t;
    }
    return result;
}

float InPower(float t, int exponent) {
    return Power(t, exponent);
}
float OutPower(float t, int exponent) {
    return 1.0f - Power(1.0f - t, exponent);
}
// Both halves meet at 0.5. For exponent 3, t = 0.25 gives 4 * 0.0156 = 0.0625.
float InOutPower(float t, int exponent) {
    if (t < 0.5f) {
        return Power(2.0f, exponent - 1) * Power(t, exponent);
    }
    return 1.0f - Power(-2.0f * t + 2.0f, exponent) / 2.0f;
}

} // namespace

float EvaluateCurve(Ease ease, float t, EaseShape shape) {
    const float s = shape.overshoot;
    const float a = shape.amplitude;
    switch (ease) {
    case Ease::Unset:
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * pi / 2.0f);
    case Ease::OutSine:
        return std::sin(t * pi / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(pi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        // The power alone would give 2^-10 at t = 0, not 0.
        return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t <= 0.0f) {
            return 0.0f;
        }
        if (t >= 1.0f) {
            return 1.0f;
        }
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
        // The root needs t within [0, 1]; beyond 1 it becomes NaN.
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - Power(-2.0f * t + 2.0f, 2)) + 1.0f) / 2.0f;
    case Ease::InBack:
        // Negative while t is below s / (s + 1), about 0.63 for the default overshoot, and exactly
        // 1 at t = 1.
        return (s + 1.0f) * t * t * t - s * t * t;
    case Ease::OutBack: {
        // u runs from -1 to 0, which makes this InBack mirrored.
        const float u = t - 1.0f;
        return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
        const float s2 = s * 1.525f;
        const float u = 2.0f * t;
        return t < 0.5f ? (u * u * ((s2 + 1.0f) * u - s2)) / 2.0f
                        : ((u - 2.0f) * (u - 2.0f) * ((s2 + 1.0f) * (u - 2.0f) + s2) + 2.0f) / 2.0f;
    }
    case Ease::InElastic:
        return 1.0f - OutElastic(1.0f - t, a, shape.period);
    case Ease::OutElastic:
        return OutElastic(t, a, shape.period);
    case Ease::InOutElastic:
        return t < 0.5f ? (1.0f - OutElastic(1.0f - 2.0f * t, a, shape.period)) / 2.0f
                        : (1.0f + OutElastic(2.0f * t - 1.0f, a, shape.period)) / 2.0f;
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                        : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is not one of the enumerators, which is then treated as linear.
    return t;
}

} // namespace Tween
