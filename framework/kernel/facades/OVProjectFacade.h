/*
 * Provides a component that carries no state or logic of its own, only the class name it is
 * described under.
 */
#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

namespace OrvelCore::Game::Facades {

// Marks the project context's object.
class OVProjectFacade : public Engine::Behaviour {
public:
    static void Describe(Engine::ClassInfo<OVProjectFacade, Engine::Behaviour>& c) {
        c.Name("OVProjectFacade");
    }
};

} // namespace OrvelCore::Game::Facades
