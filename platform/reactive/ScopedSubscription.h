#pragma once

#include "platform/reactive/Subscription.h"

#include <utility>

namespace Reactive {

// Keeps a subscription while it lives: destroying or resetting it disposes the subscription. For
// owners that hold a callback as long as they hold the handle.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(Subscription subscription)
        : _subscription(std::move(subscription)) {}
    ~ScopedSubscription() { _subscription.Dispose(); }
    ScopedSubscription(ScopedSubscription&& other) noexcept
        : _subscription(std::exchange(other._subscription, Subscription())) {}
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
        if (this != &other) {
            _subscription.Dispose();
            _subscription = std::exchange(other._subscription, Subscription());
        }
        return *this;
    }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;

    void Reset() {
        _subscription.Dispose();
        _subscription = Subscription();
    }
    bool disposed() const { return _subscription.disposed(); }

private:
    Subscription _subscription;
};

} // namespace Reactive
