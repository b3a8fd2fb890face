/*
 * Registers the engine's animation types and then two components of this folder, so that one call
 * lets authored files name all of them.
 */
#include "foundation/animation/AnimationTypes.h"

#include "foundation/animation/AnimatorParameterApplier.h"
#include "foundation/animation/CooldownPulseAnimation.h"
#include "platform/engine/animation/AnimationTypes.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelCore::Game::Misc {

void RegisterAnimationTypes() {
    Engine::RegisterAnimationTypes();
    Engine::Register<AnimatorParameterApplier, CooldownPulseAnimation>();
}

} // namespace OrvelCore::Game::Misc
