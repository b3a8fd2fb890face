#pragma once

#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/core/Behaviour.h"

namespace OrvelCore::Game::Levels {

// A place in a level where an in-play ad may appear.
class InPlaySpot : public Engine::Behaviour {
public:
    static void DescribeFields(Engine::FieldTable<InPlaySpot>&) {}
};

} // namespace OrvelCore::Game::Levels
