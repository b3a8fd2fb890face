#pragma once

#include "framework/levels_economy/levels/SceneContextRunner.h"
#include "platform/engine/assets/ClassInfo.h"

namespace GameCore {

// On the game scene's context object: when the object starts, the pre-project context initialises
// and the level system starts the scene.
class GameSceneContextRunner : public OrvelCore::Game::Levels::SceneContextRunner {
public:
    static void Describe(Engine::ClassInfo<GameSceneContextRunner, SceneContextRunner>& c) {
        c.Name("GameSceneContextRunner");
    }
};

} // namespace GameCore
