#pragma once

#include "foundation/behaviours/CoreBehaviourWithValidate.h"
#include "platform/di/IInjectable.h"

namespace OrvelCore::Game::Core {

// A validating base behaviour filled by the dependency-injection container (see InjCoreBehaviour).
class InjCoreBehaviourWithValidate : public CoreBehaviourWithValidate, public Di::IInjectable {
public:
    // Empty here.
    virtual void Construct() {}
};

} // namespace OrvelCore::Game::Core
