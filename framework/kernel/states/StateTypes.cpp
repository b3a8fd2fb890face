/*
 * Adds StateListenerMB to the engine's type registry, which a scene needs to hold one.
 */
#include "framework/kernel/states/StateTypes.h"

#include "framework/kernel/states/StateListenerMB.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelCore::Game::States {

void RegisterStateTypes() {
    Engine::Register<StateListenerMB>();
}

} // namespace OrvelCore::Game::States
