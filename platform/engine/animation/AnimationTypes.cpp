/*
 * Hands the animation component and the two asset classes to the type registry in a single
 * Register call.
 */
#include "platform/engine/animation/AnimationTypes.h"

#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorGraph.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace Engine {

void RegisterAnimationTypes() {
    Register<Animator, AnimatorGraph, AnimationClip>();
}

} // namespace Engine
