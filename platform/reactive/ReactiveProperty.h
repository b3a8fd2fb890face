#pragma once

#include "platform/reactive/Subject.h"
#include "platform/reactive/Subscription.h"

#include <functional>
#include <utility>

namespace Reactive {

// A value with a stream of its changes. A subscriber is called at once with the current value, then
// with every new value; assigning an equal value notifies nobody (unless forced).
template <typename T>
class ReactiveProperty {
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T initial)
        : _value(std::move(initial)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& value() const { return _value; }
    void SetValue(const T& value) {
        if (_value == value) {
            return;
        }
        SetValueAndForceNotify(value);
    }
    void SetValueAndForceNotify(const T& value) {
        _value = value;
        _changes.OnNext(_value);
    }

    Subscription Subscribe(std::function<void(const T&)> handler) {
        if (handler) {
            handler(_value);
        }
        return _changes.Subscribe(std::move(handler));
    }
    // Only the changes after subscribing.
    Subscription SubscribeToChanges(std::function<void(const T&)> handler) {
        return _changes.Subscribe(std::move(handler));
    }
    std::size_t observerCount() const { return _changes.observerCount(); }

private:
    T _value{};
    Subject<T> _changes;
};

} // namespace Reactive
