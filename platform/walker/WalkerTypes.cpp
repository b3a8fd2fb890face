// The authored fields of the walker's components.
#include "platform/walker/WalkerTypes.h"

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/walker/GroundMover.h"

namespace Walker {

// The strings name the fields for authored data, so they have to stay in step with that data even
// if a member is renamed.
void GroundMover::Describe(Engine::ClassInfo<GroundMover, Engine::Component>& c) {
    c.Name("GroundMover");
    c.Field("stepHeight", &GroundMover::stepHeight)
        .Field("colliderHeight", &GroundMover::colliderHeight)
        .Field("colliderRadius", &GroundMover::colliderRadius)
        .Field("groundLayers", &GroundMover::groundLayers);
}

// WalkerBase and WalkerInput are abstract and are not registered here.
void RegisterWalkerTypes() {
    Engine::Register<GroundMover>();
}

} // namespace Walker
