#pragma once

#include "framework/kernel/controllers/CoreController.h"
#include "framework/kernel/controllers/ISwitchableByState.h"
#include "framework/kernel/states/SceneStateHandler.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

#include <vector>

namespace OrvelCore::Game::States {

// Hands the state-switchable bindings seen from an object context (a room, a character) to the
// scene's handler when the context is made, and takes those it added out again when the context
// ends, so that the handler never calls what the ended context freed.
class ObjectContextSwitchableTunnel : public Controllers::CoreController {
public:
    static void Describe(Engine::ClassInfo<ObjectContextSwitchableTunnel, Controllers::CoreController>& c) {
        c.Inject("sceneStateHandler", &ObjectContextSwitchableTunnel::sceneStateHandler)
            .Inject("switchableByStates", &ObjectContextSwitchableTunnel::switchableByStates);
    }

    // The scene's handler, seen from the object context; reads as null once the scene's container is
    // gone.
    Engine::Ref<SceneStateHandler> sceneStateHandler;
    // The bindings of the interface in the object context.
    std::vector<API::ISwitchableByState*> switchableByStates;

    void Construct() override;
    void Dispose() override;

private:
    std::vector<API::ISwitchableByState*> _added;
};

} // namespace OrvelCore::Game::States
