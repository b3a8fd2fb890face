#pragma once

namespace Di {

class Container;

// A scene behaviour the contexts fill: a context calls InjectFrom on every IInjectable component of
// its objects, which fills the members its own (most derived) class declares, base classes' first,
// and then calls Construct() once. The class must be registered (Engine::Register), which keeps
// what the container needs to fill it by that class.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    // Classes still in the former form override it as `container.Inject(*this);`.
    virtual void InjectFrom(Container& container);
};

} // namespace Di
