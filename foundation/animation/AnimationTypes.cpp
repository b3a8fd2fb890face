#include "foundation/animation/AnimationTypes.h"

#include "foundation/animation/AnimatorParameterApplier.h"
#include "platform/engine/animation/AnimationTypes.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelCore::Game::Misc {

void RegisterAnimationTypes() {
    Engine::RegisterAnimationTypes();
    Engine::ComponentRegistry::Register<AnimatorParameterApplier>("AnimatorParameterApplier");
}

} // namespace OrvelCore::Game::Misc
