#pragma once

// The easing curves of the tween library. `Unset` stands for the library's default ease, which
// `Runner::SetDefaultEase` configures (OutQuad unless changed).
namespace Tween {

enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The shape parameters of the curves that have one: the overshoot of the Back family, the amplitude
// (taken as at least 1) and period of the Elastic family. Other curves ignore them.
struct EaseShape {
    static constexpr float defaultOvershoot = 1.70158f;
    static constexpr float defaultAmplitude = 1.0f;
    static constexpr float defaultPeriod = 0.3f;

    float overshoot = defaultOvershoot;
    float amplitude = defaultAmplitude;
    float period = defaultPeriod;
};

// Every curve but the two most used ones (see Evaluate).
float EvaluateCurve(Ease ease, float t, EaseShape shape);

// The eased progress for a linear progress t in [0, 1]: 0 at t = 0 and 1 at t = 1 for every curve
// (Back and Elastic leave [0, 1] in between). `Unset` evaluates as Linear: callers resolve it first.
// The default ease and Linear are worked out here, without a call: they run for most live tweens.
inline float Evaluate(Ease ease, float t, EaseShape shape = {}) {
    if (ease == Ease::OutQuad) {
        return t * (2.0f - t);
    }
    if (ease == Ease::Linear) {
        return t;
    }
    return EvaluateCurve(ease, t, shape);
}

} // namespace Tween
