#pragma once

#include "framework/levels_economy/levels/Level.h"
#include "platform/engine/core/SceneObject.h"

// The controllers hold the level system's level root; these tests make one on a scene object of its
// own, never injected.
namespace OrvelCore::Game::Levels {

// A new level object in the current world.
inline Level* CreateTestLevel() {
    return Engine::SceneObject::Create("Level")->AddComponent<Level>();
}
} // namespace OrvelCore::Game::Levels
