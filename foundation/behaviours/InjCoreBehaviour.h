#pragma once

#include "foundation/behaviours/CoreBehaviour.h"

namespace OrvelCore::Game::Core {

// A base behaviour filled by the dependency-injection container, which calls Construct once right
// after it has set the injected members. Subclasses subscribe and read their dependencies there and
// call the base.
class InjCoreBehaviour : public CoreBehaviour {
public:
    // Empty here.
    virtual void Construct() {}
};

} // namespace OrvelCore::Game::Core
