#pragma once

#include "foundation/declarations/ForwardDeclarations.h"
#include "framework/kernel/controllers/InSceneController.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

namespace OrvelCore::Game::Controllers {

// A scene controller that works on the level: it can be created only in a scene context (or an
// object context below it) once the level's installers have bound the level.
class ControllerInternal : public InSceneController {
public:
    Engine::Ref<OrvelCore::Game::Levels::Level> level;

    static void Describe(Engine::ClassInfo<ControllerInternal, InSceneController>& c) {
        c.Inject("level", &ControllerInternal::level);
    }
};

} // namespace OrvelCore::Game::Controllers
