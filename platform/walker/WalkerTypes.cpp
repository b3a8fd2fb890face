// The authored fields of the walker's components.
#include "platform/walker/WalkerTypes.h"

#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/walker/GroundMover.h"

namespace Walker {

void GroundMover::DescribeFields(Engine::FieldTable<GroundMover>& table) {
    table.Field("stepHeight", &GroundMover::stepHeight)
        .Field("colliderHeight", &GroundMover::colliderHeight)
        .Field("colliderRadius", &GroundMover::colliderRadius)
        .Field("groundLayers", &GroundMover::groundLayers);
}

void RegisterWalkerTypes() {
    Engine::ComponentRegistry::Register<GroundMover>("GroundMover");
}

} // namespace Walker
