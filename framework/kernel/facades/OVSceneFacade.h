#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

namespace OrvelCore::Game::Facades {

// Marks a scene context's object.
class OVSceneFacade : public Engine::Behaviour {
public:
    static void Describe(Engine::ClassInfo<OVSceneFacade, Engine::Behaviour>& c) { c.Name("OVSceneFacade"); }
};

} // namespace OrvelCore::Game::Facades
