/*
 * Builds a back-and-forth turn as one sequence of equally long tweens, made by the transform's own
 * runner. The start angles are read once, before any tween exists, so every target shares the same
 * x and y.
 */
#include "foundation/tween_presets/SwingAnimations.h"

#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace OrvelCore::Tools::SwingAnimations {

Tween::Sequence SwingsZ(Engine::Transform& transform, float duration, float amplitude, int swings,
                        float attenuation, Tween::Ease easePerSwing) {
    if (swings < 1) {
        swings = 1;
    }
    const float step = duration / static_cast<float>(swings);
    const Engine::Vector3 angles = transform.localEulerAngles();
    Tween::Sequence sequence = Tween::Runner::of(transform).NewSequence();
    float sign = 1.0f;
    for (int i = 0; i <= swings - 2; ++i) {
        // The i > 0 test spares the first swing the cut and avoids dividing by zero.
        const float z = (amplitude - (i > 0 ? attenuation / static_cast<float>(i) : 0.0f)) * sign;
        sequence.Append(Tween::RotateLocal(transform, Engine::Vector3(angles.x, angles.y, z), step)
                            .SetEase(easePerSwing));
        sign = -sign;
    }
    // Appended outside the loop, so a single swing is just this return.
    sequence.Append(
        Tween::RotateLocal(transform, Engine::Vector3(angles.x, angles.y, 0.0f), step).SetEase(easePerSwing));
    return sequence;
}

} // namespace OrvelCore::Tools::SwingAnimations
