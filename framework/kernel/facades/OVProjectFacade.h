#pragma once

#include "platform/engine/core/Behaviour.h"

namespace OrvelCore::Game::Facades {

// Marks the project context's object.
class OVProjectFacade : public Engine::Behaviour {};

} // namespace OrvelCore::Game::Facades
