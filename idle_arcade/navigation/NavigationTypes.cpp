/*
 * Ties the navigation components to the type registry, so that authored data can fill their fields
 * by string key: the Describe functions pair keys with members, and RegisterNavigationTypes hands
 * the component classes over together.
 */
#include "idle_arcade/navigation/NavigationTypes.h"

#include "idle_arcade/navigation/GraphUpdateBounds.h"
#include "idle_arcade/navigation/GridGraphDummy.h"
#include "idle_arcade/navigation/GridGraphDummyReference.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/physics/Collider.h"

namespace OrvelSDK::Modules::IdleArcade {

void GridGraphDummy::Describe(Engine::ClassInfo<GridGraphDummy, OrvelCore::Game::Core::InjCoreBehaviour>& c) {
    // The strings are the keys that data is matched by, so a member can be renamed in C++ while
    // its string stays. The controller comes by injection, the rest as authored values.
    c.Name("GridGraphDummy")
        .Inject("gridGraphsController", &GridGraphDummy::gridGraphsController)
        .Field("_width", &GridGraphDummy::_width)
        .Field("_depth", &GridGraphDummy::_depth)
        .Field("_nodeSize", &GridGraphDummy::_nodeSize)
        .Field("_initialPenalty", &GridGraphDummy::_initialPenalty);
}

void NavGraphTuners::AssignColliderGraphUpdateBounds::Describe(
    Engine::ClassInfo<AssignColliderGraphUpdateBounds, GraphUpdateBounds>& c) {
    c.Name("AssignColliderGraphUpdateBounds").Field("_collider", &AssignColliderGraphUpdateBounds::_collider);
}

void NavGraphTuners::GetColliderGraphUpdateBounds::Describe(
    Engine::ClassInfo<GetColliderGraphUpdateBounds, GraphUpdateBounds>& c) {
    c.Name("GetColliderGraphUpdateBounds")
        .Field("_colliderOwner", &GetColliderGraphUpdateBounds::_colliderOwner)
        .Field("_fromChild", &GetColliderGraphUpdateBounds::_fromChild);
}

void RegisterNavigationTypes() {
    // Only the two concrete bounds classes are listed; their base GraphUpdateBounds is not
    // registered here.
    Engine::Register<GridGraphDummy, ParentGridGraphDummyReference,
                     NavGraphTuners::AssignColliderGraphUpdateBounds,
                     NavGraphTuners::GetColliderGraphUpdateBounds>();
}

} // namespace OrvelSDK::Modules::IdleArcade
