/*
 * Builds a two-part scale pulse on the runner that belongs to the transform.
 */
#include "foundation/tween_presets/PulseAnimations.h"

#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace OrvelCore::Tools::PulseAnimations {

Tween::Sequence PulseScaleDefault(Engine::Transform& transform, float fromScale, float toScale,
                                  float duration) {
    // Applied before any tween runs, so the first half starts from fromScale whatever the scale
    // was.
    transform.SetLocalScale(Engine::Vector3(fromScale));
    const float half = duration / 2.0f;
    return Tween::Runner::of(transform)
        .NewSequence()
        .SetId(&transform)
        .SetLink(*transform.sceneObject())
        .Append(Tween::ScaleLocal(transform, toScale, half).SetId(&transform))
        .Append(Tween::ScaleLocal(transform, fromScale, half).SetId(&transform));
}

} // namespace OrvelCore::Tools::PulseAnimations
