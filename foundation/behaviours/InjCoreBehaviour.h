#pragma once

#include "foundation/behaviours/CoreBehaviour.h"
#include "platform/di/Container.h"
#include "platform/di/IInjectable.h"

namespace OrvelCore::Game::Core {

// A base behaviour filled by the dependency-injection container, which calls Construct once right
// after it has set the injected members. Subclasses subscribe and read their dependencies there and
// call the base.
class InjCoreBehaviour : public CoreBehaviour, public Di::IInjectable {
public:
    // A subclass that declares injected members of its own overrides this the same way, so that the
    // container sees its full type.
    void InjectFrom(Di::Container& container) override { container.Inject(*this); }

    // Empty here.
    virtual void Construct() {}
};

} // namespace OrvelCore::Game::Core
