/*
 * Builds a hop from two local y moves in sequence, with an optional scale alongside the first.
 */
#include "foundation/tween_presets/RaiseAndDropAnimations.h"

#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace OrvelCore::Tools::RaiseAndDropAnimations {

Tween::Sequence RaiseAndDrop(Engine::Transform& transform, float raiseY, float raiseDuration,
                             float dropDuration, Tween::Ease dropEase, bool withScaleUp, float endScale) {
    // Read before the raise, because the drop returns to this absolute height: from 2 with raiseY
    // 1, up to 3 and back to 2.
    const float startY = transform.localPosition().y;
    Tween::Sequence sequence = Tween::Runner::of(transform).NewSequence();
    sequence.Append(Tween::MoveLocalY(transform, raiseY, raiseDuration).SetRelative());
    if (withScaleUp) {
        // Join runs alongside the tween appended last, so this must come before the drop is
        // appended.
        sequence.Join(Tween::ScaleLocal(transform, endScale, raiseDuration));
    }
    sequence.Append(Tween::MoveLocalY(transform, startY, dropDuration).SetEase(dropEase));
    return sequence;
}

} // namespace OrvelCore::Tools::RaiseAndDropAnimations
