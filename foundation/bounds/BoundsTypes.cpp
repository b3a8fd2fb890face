#include "foundation/bounds/BoundsTypes.h"

#include "foundation/bounds/BoundsMB.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelCore::Game::Misc {

void RegisterBoundsTypes() {
    Engine::ComponentRegistry::Register<BoundsMBData>("BoundsMBData");
    Engine::ComponentRegistry::Register<BoundsMB>("BoundsMB");
}

} // namespace OrvelCore::Game::Misc
