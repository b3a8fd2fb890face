#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

namespace OrvelSDK::Modules::IdleArcade::Follow {

// Marks an object that follows in a run-follow chain.
class RunFollower : public Engine::Behaviour {
public:
    static void Describe(Engine::ClassInfo<RunFollower, Engine::Behaviour>& c) { c.Name("RunFollower"); }
};

} // namespace OrvelSDK::Modules::IdleArcade::Follow
