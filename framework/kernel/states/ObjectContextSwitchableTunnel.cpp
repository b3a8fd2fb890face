/*
 * Ties an object context's switchables to the scene handler for the life of that context.
 */
#include "framework/kernel/states/ObjectContextSwitchableTunnel.h"

namespace OrvelCore::Game::States {

void ObjectContextSwitchableTunnel::Construct() {
    if (SceneStateHandler* handler = sceneStateHandler.get()) {
        // Keeps just the newly added ones, so Dispose leaves in place those the scene had already
        // collected.
        _added = handler->AddSwitchables(switchableByStates);
    }
}

void ObjectContextSwitchableTunnel::Dispose() {
    if (disposed()) {
        return;
    }
    if (SceneStateHandler* handler = sceneStateHandler.get()) {
        handler->RemoveSwitchables(_added);
    }
    _added.clear();
    CoreController::Dispose();
}

} // namespace OrvelCore::Game::States
