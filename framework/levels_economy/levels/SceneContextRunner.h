#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

namespace OrvelCore::Game::Levels {

// Placed on the object of a game scene's context (authored not to run by itself): when the object
// starts, it initialises the pre-project context and asks the level manager to start the scene.
class SceneContextRunner : public Engine::Behaviour {
public:
    static void Describe(Engine::ClassInfo<SceneContextRunner, Engine::Behaviour>& c) {
        c.Name("SceneContextRunner");
    }

protected:
    void Start() override;
};

} // namespace OrvelCore::Game::Levels
