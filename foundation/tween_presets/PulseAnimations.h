#pragma once

#include "platform/engine/core/Transform.h"
#include "platform/tween/Handle.h"

namespace OrvelCore::Tools::PulseAnimations {

// Sets the local scale to fromScale at once, then returns a sequence (id and link: the transform) of
// a uniform scale to toScale in half the duration and back to fromScale in the other half; both
// scales have the transform as id too.
Tween::Sequence PulseScaleDefault(Engine::Transform& transform, float fromScale, float toScale,
                                  float duration);

} // namespace OrvelCore::Tools::PulseAnimations
