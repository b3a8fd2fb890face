#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

namespace OrvelCore::Game::Levels {

// A place in a level where an in-play ad may appear.
class InPlaySpot : public Engine::Behaviour {
public:
    static void Describe(Engine::ClassInfo<InPlaySpot, Engine::Behaviour>& c) { c.Name("InPlaySpot"); }
};

} // namespace OrvelCore::Game::Levels
