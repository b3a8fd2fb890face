/*
 * Asks the controller for a graph without scanning it; with no controller, nothing is made.
 */
#include "idle_arcade/navigation/GridGraphDummy.h"

#include "idle_arcade/navigation/NavGridGraphsController.h"

namespace OrvelSDK::Modules::IdleArcade {

void GridGraphDummy::Construct() {
    if (gridGraphsController != nullptr) {
        gridGraphsController->CreateGridGraph(*this, false);
    }
}

} // namespace OrvelSDK::Modules::IdleArcade
