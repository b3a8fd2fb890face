#pragma once

#include "foundation/signals/SignalHub.h"
#include "framework/kernel/controllers/CoreController.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelCore::Game::Controllers {

// A controller that talks on the default signal hub of the context that resolves it: "Project" in
// the project context, "Scene" in a scene, a room's own hub in a room context that has one.
class InSceneController : public CoreController {
public:
    OrvelSignals::SignalHub* hub = nullptr;

    static void Describe(Engine::ClassInfo<InSceneController, CoreController>& c) {
        c.Inject("hub", &InSceneController::hub);
    }
};

} // namespace OrvelCore::Game::Controllers
