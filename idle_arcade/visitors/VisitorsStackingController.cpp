/*
 * Hands the drop to the subclass while `_visitors` is still filled, and only then clears it.
 */
#include "idle_arcade/visitors/VisitorsStackingController.h"

namespace OrvelSDK::Modules::IdleArcade::Visitors {

void VisitorsStackingController::DropAll() {
    if (_visitors.empty()) {
        return;
    }
    DropAllInternal();
    _visitors.clear();
}

} // namespace OrvelSDK::Modules::IdleArcade::Visitors
