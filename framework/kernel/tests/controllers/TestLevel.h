#pragma once

#include "foundation/declarations/ForwardDeclarations.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"

// The level root is defined by the level system above this layer; the controllers only hold it.
// These tests complete it with an empty behaviour, on a scene object like the real one.
namespace OrvelCore::Game::Levels {
class Level : public Engine::Behaviour {};

// A new level object in the current world.
inline Level* CreateTestLevel() {
    return Engine::SceneObject::Create("Level")->AddComponent<Level>();
}
} // namespace OrvelCore::Game::Levels
