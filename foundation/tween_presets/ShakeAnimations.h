#pragma once

#include "platform/engine/core/Transform.h"
#include "platform/tween/Handle.h"
#include "platform/tween/Id.h"

// Back-and-forth shakes around the values a transform has when the shake is made: a move to
// -offset in a quarter step, then, for each whole k with 1 <= k < steps, a move to +offset and one to
// -offset in half a step each, and the return in a quarter step; (n - 0.5) steps long for a whole n.
namespace OrvelCore::Tools::ShakeAnimations {

// About the local z angle. Appended to `sequence` (a new one when it is not a live sequence); every
// appended tween gets `id`, the sequence neither id nor link.
Tween::Sequence ShakeLocalRotationZ(Engine::Transform& transform, float offset, float stepDuration,
                                    float steps, Tween::Sequence sequence = {}, const Tween::Id& id = {});
// Along the local x position. The sequence is linked to the transform's object and gets `id`, as
// does every appended tween.
Tween::Sequence ShakeLocalPositionX(Engine::Transform& transform, float offset, float stepDuration,
                                    float steps, Tween::Sequence sequence = {}, const Tween::Id& id = {});

} // namespace OrvelCore::Tools::ShakeAnimations
