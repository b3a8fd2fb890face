/*
 * Registers the two bounds components with the engine's type registry in one call.
 */
#include "foundation/bounds/BoundsTypes.h"

#include "foundation/bounds/BoundsMB.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelCore::Game::Misc {

void RegisterBoundsTypes() {
    Engine::Register<BoundsMBData, BoundsMB>();
}

} // namespace OrvelCore::Game::Misc
