#pragma once

#include "foundation/declarations/ForwardDeclarations.h"
#include "foundation/signals/SignalHub.h"
#include "framework/kernel/controllers/ControllerSwitchableByState.h"
#include "platform/di/Injections.h"
#include "platform/engine/core/Ref.h"

namespace OrvelCore::Game::Controllers {

// A state-switchable controller that works on the level and the context's default hub.
class ControllerInternalSwitchableByState : public ControllerSwitchableByState {
public:
    Engine::Ref<OrvelCore::Game::Levels::Level> level;
    OrvelSignals::SignalHub* hub = nullptr;

    static auto Injections() {
        return Di::Injections<ControllerInternalSwitchableByState, ControllerSwitchableByState>(
            Di::Inject("level", &ControllerInternalSwitchableByState::level),
            Di::Inject("hub", &ControllerInternalSwitchableByState::hub));
    }
};

} // namespace OrvelCore::Game::Controllers
