#pragma once

#include "foundation/declarations/ForwardDeclarations.h"

// The level root is defined by the level system above this layer; the controllers only hold it.
// These tests complete it with an empty class.
namespace OrvelCore::Game::Levels {
class Level {};
} // namespace OrvelCore::Game::Levels
