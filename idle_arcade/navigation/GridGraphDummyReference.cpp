/*
 * Remembers a failed search too, since a separate flag, not the reference, marks it done.
 */
#include "idle_arcade/navigation/GridGraphDummyReference.h"

#include "idle_arcade/navigation/GridGraphDummy.h"

namespace OrvelSDK::Modules::IdleArcade {

GridGraphDummy* ParentGridGraphDummyReference::gridGraphDummy() {
    if (!_lookedUp) {
        _found = GetComponentInParent<GridGraphDummy>(true);
        _lookedUp = true;
    }
    return _found.get();
}

} // namespace OrvelSDK::Modules::IdleArcade
