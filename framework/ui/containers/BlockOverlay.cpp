/*
 * Changes the set of activators first and validates after, so the scene object's active state
 * follows the auditor's answer on every call, even a repeated one.
 */
#include "framework/ui/containers/BlockOverlay.h"

#include "platform/engine/core/SceneObject.h"

namespace OrvelCore::Game::UI {

void BlockOverlay::Activate(const Activator& activatorId, bool single) {
    _activateAuditor.Add(activatorId, single);
    Validate();
}

void BlockOverlay::Deactivate(const Activator& activatorId) {
    _activateAuditor.Remove(activatorId);
    Validate();
}

void BlockOverlay::Validate() {
    sceneObject()->SetActive(_activateAuditor.hasBlockers());
}

} // namespace OrvelCore::Game::UI
