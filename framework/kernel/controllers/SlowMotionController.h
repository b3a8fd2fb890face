#pragma once

#include "framework/kernel/controllers/CoreController.h"

namespace OrvelCore::Game::Controllers {

// Slow motion: scales the time scale and the physics step together (step = factor x 0.02 s), at once
// or eased on unscaled time, and optionally back to normal after a delay.
class SlowMotionController : public CoreController {
public:
    static constexpr float normalFixedDeltaTime = 0.02f;

    ~SlowMotionController() override;

    // Clamps the factor to [0, 1] and sets the time scale to it and the physics step to factor x
    // 0.02 s; at 0 the physics step stays as it is (the engine takes no step of 0). A NaN factor is
    // refused with an error.
    void ScaleTo(float value);
    // Replaces the running ease: eases the time scale (and the step) from its value to the clamped
    // factor over duration seconds, linear, on unscaled time.
    void ScaleTo(float value, float duration);
    // ScaleTo(value, duration), then after duration + returnToNormalDelay seconds of unscaled time
    // ScaleTo(1, duration).
    void ScaleTo(float value, float duration, float returnToNormalDelay);

    // Stops the ease and the delayed return, so they never call into a gone controller.
    void Dispose() override;

private:
    static bool Refused(float value);
};

} // namespace OrvelCore::Game::Controllers
