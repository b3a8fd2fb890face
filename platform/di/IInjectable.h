#pragma once

namespace Di {

class Container;

// A scene behaviour the contexts fill: a context calls InjectFrom on every IInjectable component of
// its objects. The implementation is one line, written by each class that declares injected members
// of its own, so that the container sees the class's full type:
//
//     void InjectFrom(Di::Container& container) override { container.Inject(*this); }
//
// Container::Inject fills the members (base classes' first) and then calls Construct() once.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void InjectFrom(Container& container) = 0;
};

} // namespace Di
