#pragma once

namespace Di {

class Container;

// Declares the bindings of one feature in one context: plain objects, scene components and settings
// assets alike. A context runs its installers in list order, once per start.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
    // Called by the context right before InstallBindings: an installer with injected members of its
    // own fills them here (container.Inject(*this)). Nothing by default.
    virtual void InjectInstaller(Container& /*container*/) {}
};

} // namespace Di
