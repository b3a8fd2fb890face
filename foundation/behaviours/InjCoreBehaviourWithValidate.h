#pragma once

#include "foundation/behaviours/CoreBehaviourWithValidate.h"
#include "platform/di/Container.h"
#include "platform/di/IInjectable.h"

namespace OrvelCore::Game::Core {

// A validating base behaviour filled by the dependency-injection container (see InjCoreBehaviour).
class InjCoreBehaviourWithValidate : public CoreBehaviourWithValidate, public Di::IInjectable {
public:
    // A subclass that declares injected members of its own overrides this the same way, so that the
    // container sees its full type.
    void InjectFrom(Di::Container& container) override { container.Inject(*this); }

    // Empty here.
    virtual void Construct() {}
};

} // namespace OrvelCore::Game::Core
