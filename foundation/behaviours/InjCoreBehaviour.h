#pragma once

#include "foundation/behaviours/CoreBehaviour.h"
#include "platform/di/IInjectable.h"

namespace OrvelCore::Game::Core {

// A base behaviour filled by the dependency-injection container as its own registered class, which
// calls Construct once right after it has set the injected members. Subclasses subscribe and read
// their dependencies there and call the base.
class InjCoreBehaviour : public CoreBehaviour, public Di::IInjectable {
public:
    // Empty here.
    virtual void Construct() {}
};

} // namespace OrvelCore::Game::Core
