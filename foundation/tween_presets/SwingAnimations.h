#pragma once

#include "platform/engine/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Handle.h"

namespace OrvelCore::Tools::SwingAnimations {

// A new sequence of `swings` local rotations about z, each lasting duration / swings with
// `easePerSwing`, keeping the start x and y angles: swing i (0 to swings - 2) goes to
// (amplitude - (i > 0 ? attenuation / i : 0)) with the sign flipping each swing, starting positive; the
// last goes back to 0. With the defaults: 15, -14.25, 14.625, -14.75, then 0. Fewer than one swing
// counts as one.
Tween::Sequence SwingsZ(Engine::Transform& transform, float duration, float amplitude = 15.0f, int swings = 5,
                        float attenuation = 0.75f, Tween::Ease easePerSwing = Tween::Ease::InOutQuad);

} // namespace OrvelCore::Tools::SwingAnimations
