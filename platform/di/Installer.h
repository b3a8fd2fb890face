#pragma once

namespace Di {

class Container;

// Declares the bindings of one feature in one context: plain objects, scene components and settings
// assets alike. A context runs its installers in list order, once per start.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

} // namespace Di
