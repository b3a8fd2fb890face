#pragma once

#include "platform/engine/core/Behaviour.h"

namespace OrvelCore::Game::Facades {

// Marks a scene context's object.
class OVSceneFacade : public Engine::Behaviour {};

} // namespace OrvelCore::Game::Facades
