#include "foundation/animation/AnimationTypes.h"

#include "foundation/animation/AnimatorParameterApplier.h"
#include "platform/engine/animation/AnimationTypes.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelCore::Game::Misc {

void RegisterAnimationTypes() {
    Engine::RegisterAnimationTypes();
    Engine::Register<AnimatorParameterApplier>();
}

} // namespace OrvelCore::Game::Misc
