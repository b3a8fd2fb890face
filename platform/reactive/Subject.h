#pragma once

#include "platform/reactive/Subscription.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Reactive {

// A stream that its owner pushes values into; every active subscriber is called with each value, in
// subscription order. Subscribers added while a value is being delivered hear from the next value on;
// subscribers disposed meanwhile are skipped. When the subject ends, its subscriptions end too.
template <typename... Values>
class Subject {
public:
    using Handler = std::function<void(const Values&...)>;

    Subject() = default;
    ~Subject();
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    Subscription Subscribe(Handler handler);
    void OnNext(const Values&... values);
    // Subscribers still active.
    std::size_t observerCount() const;

private:
    struct Observer final : SubscriptionState {
        Handler handler;
    };

    void RemoveEnded();

    std::vector<std::shared_ptr<Observer>> _observers;
    int _delivering = 0;
};

template <typename... Values>
Subject<Values...>::~Subject() {
    for (const auto& observer : _observers) {
        observer->Dispose();
    }
}

template <typename... Values>
Subscription Subject<Values...>::Subscribe(Handler handler) {
    auto observer = std::make_shared<Observer>();
    observer->handler = std::move(handler);
    _observers.push_back(observer);
    return Subscription(observer);
}

template <typename... Values>
void Subject<Values...>::OnNext(const Values&... values) {
    ++_delivering;
    const std::size_t count = _observers.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Held while it runs: the handler may subscribe others (moving the list) or dispose itself.
        const std::shared_ptr<Observer> observer = _observers[i];
        if (observer->active() && observer->handler) {
            observer->handler(values...);
        }
    }
    --_delivering;
    if (_delivering == 0) {
        RemoveEnded();
    }
}

template <typename... Values>
std::size_t Subject<Values...>::observerCount() const {
    std::size_t active = 0;
    for (const auto& observer : _observers) {
        active += observer->active() ? 1 : 0;
    }
    return active;
}

template <typename... Values>
void Subject<Values...>::RemoveEnded() {
    std::erase_if(_observers, [](const std::shared_ptr<Observer>& observer) {
        if (observer->active()) {
            return false;
        }
        observer->Dispose();
        return true;
    });
}

} // namespace Reactive
