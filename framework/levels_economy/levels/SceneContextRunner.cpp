/*
 * Starts a game scene from its own object in a fixed order: the pre-project context is initialised
 * first, then the level manager receives the SceneContext found beside this component. Without
 * that context an error is logged and the scene is not started.
 */
#include "framework/levels_economy/levels/SceneContextRunner.h"

#include "framework/kernel/contexts/PreProjectContext.h"
#include "framework/levels_economy/levels/LevelManager.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/log/Log.h"

namespace OrvelCore::Game::Levels {

void SceneContextRunner::Start() {
    Contexts::PreProjectContext::instance().Initialize();
    auto* context = sceneObject()->GetComponent<Di::SceneContext>();
    if (context == nullptr) {
        Log::Error("SceneContextRunner: its object has no SceneContext");
        return;
    }
    LevelManager::instance().StartScene(*context);
}

} // namespace OrvelCore::Game::Levels
