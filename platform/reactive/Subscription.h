#pragma once

#include "platform/engine/core/Object.h"

#include <memory>
#include <vector>

namespace Engine {
class Component;
class SceneObject;
} // namespace Engine

namespace Reactive {

class Disposables;

// The shared state of one subscription: disposed once, by its handle, by its owner object's
// destruction or by the end of the stream.
class SubscriptionState {
public:
    virtual ~SubscriptionState() = default;

    // Active until disposed or until the object it was added to is destroyed.
    bool active() const { return !_disposed && (!_owner || _owner->alive); }
    bool disposed() const { return _disposed; }
    void Dispose();
    void SetOwner(std::shared_ptr<const Engine::ObjectLife> owner) { _owner = std::move(owner); }

protected:
    // Runs once, on the first Dispose.
    virtual void OnDispose() {}

private:
    bool _disposed = false;
    std::shared_ptr<const Engine::ObjectLife> _owner;
};

// The handle of a subscription. Dropping the handle does not end the subscription: Dispose does, or
// the destruction of an object it was added to. A handle that outlives its stream does nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<SubscriptionState> state)
        : _state(std::move(state)) {}

    void Dispose();
    bool disposed() const;

    // Disposes the subscription when the scene object (or the component's scene object) is
    // destroyed; from then on it is never called again, even before the destruction hooks have run.
    // An object already destroyed disposes it at once.
    Subscription& AddTo(Engine::SceneObject& object);
    Subscription& AddTo(Engine::Component& component);
    Subscription& AddTo(Disposables& disposables);

private:
    std::weak_ptr<SubscriptionState> _state;
};

// Subscriptions disposed together (by Dispose or when it ends).
class Disposables {
public:
    Disposables() = default;
    ~Disposables() { Dispose(); }
    Disposables(const Disposables&) = delete;
    Disposables& operator=(const Disposables&) = delete;

    void Add(const Subscription& subscription) { _subscriptions.push_back(subscription); }
    void Dispose();
    std::size_t count() const { return _subscriptions.size(); }

private:
    std::vector<Subscription> _subscriptions;
};

} // namespace Reactive
