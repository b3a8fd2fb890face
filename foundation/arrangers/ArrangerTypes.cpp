/*
 * Hands the concrete arranger, point and gizmo classes to the engine's type registry in one call.
 * ChildrenArranger and BoundsMbChildrenArranger are left out: they are abstract, and their
 * Describe gives no name.
 */
#include "foundation/arrangers/ArrangerTypes.h"

#include "foundation/arrangers/BoundsMbChildrenArranger.h"
#include "foundation/arrangers/GizmoPainters.h"
#include "foundation/arrangers/PointsCollector.h"
#include "foundation/arrangers/PredefinedChildrenArranger.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelCore::Game::Misc {

void RegisterArrangerTypes() {
    Engine::Register<PredefinedChildrenArranger, GridBoundsMbChildrenArranger, RowsUpBoundsMbChildrenArranger,
                     StraightBoundsMbChildrenArranger, PointsCollector, GridPoints, ArcPoints, GizmoPainter,
                     BoxColliderGizmoPainter, SphereGizmoPainter>();
}

} // namespace OrvelCore::Game::Misc
