#pragma once

namespace Di {

// A scene behaviour the contexts fill: a context fills every IInjectable component of its objects
// with the members its own (most derived) class declares, base classes' first, and then calls its
// Construct() once. The class must be registered (Engine::Register), which keeps what the container
// needs to fill it by that class.
class IInjectable {
public:
    virtual ~IInjectable() = default;
};

} // namespace Di
