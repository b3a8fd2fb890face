#pragma once

#include "foundation/behaviours/CoreBehaviourWithValidate.h"

namespace OrvelCore::Game::Core {

// A validating base behaviour filled by the dependency-injection container (see InjCoreBehaviour).
class InjCoreBehaviourWithValidate : public CoreBehaviourWithValidate {
public:
    // Empty here.
    virtual void Construct() {}
};

} // namespace OrvelCore::Game::Core
