#pragma once

// The lifecycle contracts of the container. An object gets these calls only when its binding lists
// the contract: an object bound under its own class alone is never initialised, ticked or disposed.
namespace Di {

// Initialize() once, after every eager binding of the context is created and constructed.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// Tick() once per frame.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

// LateTick() once per frame, after every Tick of the frame.
class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

// FixedTick() once per physics step.
class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

// Dispose() when the context that owns the object ends.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Di
