/*
 * Builds shakes that swing a transform's local z rotation or x position around its value at the
 * time of the call. Both functions take a running sequence to extend, or start a new one, and pass
 * a tween maker to a shared template that lays out the swings. The last tween returns to the start
 * value.
 */
#include "foundation/tween_presets/ShakeAnimations.h"

#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace OrvelCore::Tools::ShakeAnimations {

namespace {

// A new sequence on the runner of the transform's world when the given one has ended.
Tween::Sequence LiveOrNew(Tween::Sequence sequence, const Engine::Transform& transform) {
    return sequence.IsActive() ? sequence : Tween::Runner::of(transform).NewSequence();
}

// Appends the shake pattern; `to(value, duration)` makes the tween to one shake position.
template <typename MakeTween>
void AppendShake(Tween::Sequence& sequence, float start, float offset, float stepDuration, float steps,
                 const Tween::Id& id, MakeTween to) {
    // A quarter step covers one offset, half a step covers the two offsets from side to side, so
    // the speed stays even.
    sequence.Append(to(start - offset, stepDuration / 4.0f).SetId(id));
    // Runs for k below steps: with steps 3 there are two full swings, and the whole shake lasts
    // 0.25 + 2 + 0.25 = 2.5 step durations. With steps of 1 or less only the first and last tweens
    // remain.
    for (int k = 1; static_cast<float>(k) < steps; ++k) {
        sequence.Append(to(start + offset, stepDuration / 2.0f).SetId(id));
        sequence.Append(to(start - offset, stepDuration / 2.0f).SetId(id));
    }
    sequence.Append(to(start, stepDuration / 4.0f).SetId(id));
}

} // namespace

Tween::Sequence ShakeLocalRotationZ(Engine::Transform& transform, float offset, float stepDuration,
                                    float steps, Tween::Sequence sequence, const Tween::Id& id) {
    sequence = LiveOrNew(sequence, transform);
    // Read once, so each tween keeps the same x and y angles and differs only in z.
    const Engine::Vector3 angles = transform.localEulerAngles();
    AppendShake(sequence, angles.z, offset, stepDuration, steps, id, [&](float z, float duration) {
        return Tween::RotateLocal(transform, Engine::Vector3(angles.x, angles.y, z), duration);
    });
    return sequence;
}

Tween::Sequence ShakeLocalPositionX(Engine::Transform& transform, float offset, float stepDuration,
                                    float steps, Tween::Sequence sequence, const Tween::Id& id) {
    sequence = LiveOrNew(sequence, transform);
    // Applies to the whole sequence, including one handed in by the caller.
    sequence.SetLink(*transform.sceneObject()).SetId(id);
    AppendShake(sequence, transform.localPosition().x, offset, stepDuration, steps, id,
                [&](float x, float duration) { return Tween::MoveLocalX(transform, x, duration); });
    return sequence;
}

} // namespace OrvelCore::Tools::ShakeAnimations
