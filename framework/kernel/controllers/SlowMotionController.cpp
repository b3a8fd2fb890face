/*
 * Drives the engine's time scale and physics step together. The one-argument ScaleTo does the
 * actual write; the eased form calls it for each tween value, and the delayed form calls the eased
 * one twice, once to slow down and once to return to 1. Tweens and delayed calls carry this object
 * as their id, so one Kill(this) stops both.
 */
#include "framework/kernel/controllers/SlowMotionController.h"

#include "platform/engine/core/Time.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace OrvelCore::Game::Controllers {

SlowMotionController::~SlowMotionController() {
    Tween::Kill(this);
}

bool SlowMotionController::Refused(float value) {
    if (std::isnan(value)) {
        Log::Error(
            "SlowMotionController: the slow-motion factor is not a number; the time scale is left as it is");
        return true;
    }
    return false;
}

// Must not kill tweens by id: the running ease calls this overload as its setter and would end
// itself.
void SlowMotionController::ScaleTo(float value) {
    if (Refused(value)) {
        return;
    }
    value = std::clamp(value, 0.0f, 1.0f);
    Engine::Time::SetTimeScale(value);
    // A factor of 0.5 gives a step of 0.01 s.
    if (value > 0.0f) {
        Engine::Time::SetFixedDeltaTime(value * normalFixedDeltaTime);
    }
}

void SlowMotionController::ScaleTo(float value, float duration) {
    if (Refused(value)) {
        return;
    }
    Tween::Kill(this);
    value = std::clamp(value, 0.0f, 1.0f);
    // The start value is read from the engine, so an ease that interrupts another continues from
    // the scale reached so far. Without SetUpdate(true) the ease would stall once the time scale
    // is 0.
    Tween::To([] { return Engine::Time::timeScale(); }, [this](float current) { ScaleTo(current); }, value,
              duration)
        .SetEase(Tween::Ease::Linear)
        .SetUpdate(true)
        .SetId(this);
}

void SlowMotionController::ScaleTo(float value, float duration, float returnToNormalDelay) {
    if (Refused(value)) {
        return;
    }
    // Comes before the delayed call is created, because it kills everything under this id. With
    // duration 0.5 and delay 2, the return starts at 2.5 s and ends at 3 s.
    ScaleTo(value, duration);
    Tween::DelayedCall(
        duration + returnToNormalDelay, [this, duration] { ScaleTo(1.0f, duration); }, true)
        .SetId(this);
}

void SlowMotionController::Dispose() {
    Tween::Kill(this);
    CoreController::Dispose();
}

} // namespace OrvelCore::Game::Controllers
