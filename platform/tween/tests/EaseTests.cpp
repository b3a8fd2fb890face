/*
 * Checks the easing curves as plain functions of progress, with no runner or tween involved. One
 * test sweeps the whole list for its end points, another compares single values with closed forms
 * worked out by hand, and the last covers the overshoot parameter of the back curves.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Tween::Ease;

// The sweep below sees only what is listed here, so a new curve must be added by hand.
// `Ease::Unset` is left out.
constexpr Ease allEases[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(TweenEase, EveryCurveRunsFromZeroToOne) {
    for (Ease ease : allEases) {
        // The tolerance leaves room for curves that only come close to their ends in float
        // arithmetic. The streamed number tells which curve failed, as the loop shares one
        // expectation.
        EXPECT_NEAR(Tween::Evaluate(ease, 0.0f), 0.0f, 1e-3f) << static_cast<int>(ease);
        EXPECT_NEAR(Tween::Evaluate(ease, 1.0f), 1.0f, 1e-3f) << static_cast<int>(ease);
    }
}

TEST(TweenEase, CurvesAtChosenPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // An Out curve mirrors its In curve, out(t) = 1 - in(1 - t), so the quadratic pair gives 0.25
    // and 0.75 at one half. An InOut curve squeezes both into half the time: quintic at 0.25 is 16
    // * 0.25^5 = 0.015625.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 16.0f * 0.0009765625f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(0.785398163f)},
        {Ease::OutSine, 0.5f, std::sin(0.785398163f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InOutCirc, 0.5f, 0.5f},
        // Back with the standard overshoot dips below 0 and peaks above 1.
        {Ease::InBack, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},
        {Ease::OutBack, 0.5f, 1.0f - 2.70158f * 0.125f + 1.70158f * 0.25f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 1.0f - 0.765625f},
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::OutElastic, 0.5f, 1.0f + std::pow(2.0f, -5.0f) * std::sin((5.0f - 0.75f) * 2.0943951f)},
        {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Tween::Evaluate(c.ease, c.t), c.expected, 1e-4f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(TweenEase, BackOvershootIsAdjustable) {
    // Without overshoot the curve is a plain cubic: 0.5^3 = 0.125.
    EXPECT_NEAR(Tween::Evaluate(Ease::InBack, 0.5f, {.overshoot = 0.0f}), 0.125f, 1e-6f);
    EXPECT_LT(Tween::Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(Tween::Evaluate(Ease::OutBack, 0.8f), 1.0f);
}

} // namespace
