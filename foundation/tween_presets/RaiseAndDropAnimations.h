#pragma once

#include "platform/engine/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Handle.h"

namespace OrvelCore::Tools::RaiseAndDropAnimations {

// A new sequence: a local y move up by raiseY in raiseDuration (joined, when withScaleUp, by a
// uniform scale to endScale in the same time), then a local y move back to the start height in
// dropDuration with dropEase.
Tween::Sequence RaiseAndDrop(Engine::Transform& transform, float raiseY, float raiseDuration = 0.3f,
                             float dropDuration = 0.5f, Tween::Ease dropEase = Tween::Ease::OutBounce,
                             bool withScaleUp = true, float endScale = 1.0f);

} // namespace OrvelCore::Tools::RaiseAndDropAnimations
