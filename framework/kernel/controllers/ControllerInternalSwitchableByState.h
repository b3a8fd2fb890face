/*
 * Adds an injected level and signal hub to the state-switchable controller, for derived classes to
 * use when they are switched on or off.
 */
#pragma once

#include "foundation/declarations/ForwardDeclarations.h"
#include "foundation/signals/SignalHub.h"
#include "framework/kernel/controllers/ControllerSwitchableByState.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

namespace OrvelCore::Game::Controllers {

// A state-switchable controller that works on the level and the context's default hub.
class ControllerInternalSwitchableByState : public ControllerSwitchableByState {
public:
    Engine::Ref<OrvelCore::Game::Levels::Level> level;
    // Null until the container injects it, so it can be used from Construct onwards but not in a
    // constructor.
    OrvelSignals::SignalHub* hub = nullptr;

    static void
    Describe(Engine::ClassInfo<ControllerInternalSwitchableByState, ControllerSwitchableByState>& c) {
        // The hub is injected here because the base derives from CoreController, not from
        // InSceneController, which has a hub of its own.
        c.Inject("level", &ControllerInternalSwitchableByState::level)
            .Inject("hub", &ControllerInternalSwitchableByState::hub);
    }
};

} // namespace OrvelCore::Game::Controllers
