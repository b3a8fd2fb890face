#include "idle_arcade/navigation/NavigationTypes.h"

#include "idle_arcade/navigation/GraphUpdateBounds.h"
#include "idle_arcade/navigation/GridGraphDummy.h"
#include "idle_arcade/navigation/GridGraphDummyReference.h"
#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/physics/Collider.h"

namespace OrvelSDK::Modules::IdleArcade {

void GridGraphDummy::DescribeFields(Engine::FieldTable<GridGraphDummy>& table) {
    table.Field("_width", &GridGraphDummy::_width)
        .Field("_depth", &GridGraphDummy::_depth)
        .Field("_nodeSize", &GridGraphDummy::_nodeSize)
        .Field("_initialPenalty", &GridGraphDummy::_initialPenalty);
}

void NavGraphTuners::AssignColliderGraphUpdateBounds::DescribeFields(
    Engine::FieldTable<AssignColliderGraphUpdateBounds>& table) {
    table.Field("_collider", &AssignColliderGraphUpdateBounds::_collider);
}

void NavGraphTuners::GetColliderGraphUpdateBounds::DescribeFields(
    Engine::FieldTable<GetColliderGraphUpdateBounds>& table) {
    table.Field("_colliderOwner", &GetColliderGraphUpdateBounds::_colliderOwner)
        .Field("_fromChild", &GetColliderGraphUpdateBounds::_fromChild);
}

void RegisterNavigationTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<GridGraphDummy>("GridGraphDummy");
    ComponentRegistry::Register<ParentGridGraphDummyReference>("ParentGridGraphDummyReference");
    ComponentRegistry::Register<NavGraphTuners::AssignColliderGraphUpdateBounds>(
        "AssignColliderGraphUpdateBounds");
    ComponentRegistry::Register<NavGraphTuners::GetColliderGraphUpdateBounds>("GetColliderGraphUpdateBounds");
}

} // namespace OrvelSDK::Modules::IdleArcade
