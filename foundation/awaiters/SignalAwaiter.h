#pragma once

#include "foundation/signals/ASignal.h"

#include <concepts>
#include <coroutine>
#include <functional>
#include <tuple>
#include <utility>

namespace OrvelSignals {

// Suspends a coroutine until the next dispatch of a signal with one, two or three arguments and
// gives the dispatched arguments to the coroutine: the value, a pair or a tuple.
//   int gained = co_await ASignalsAsync::GetAwaiter(onGain);
// Like ASignalAwaiter it resumes inside the dispatch and takes its subscription back when destroyed
// first.
template <typename... Args>
class SignalAwaiter;

namespace AwaiterDetail {

// The subscription shared by the three forms; Result is what the dispatch stores.
template <typename Result, typename... Args>
class SignalAwaiterCore {
public:
    explicit SignalAwaiterCore(ASignal<Args...>& signal)
        : _signal(&signal) {}
    ~SignalAwaiterCore() {
        if (_subscription != nullptr && !_dispatched) {
            _subscription->Off();
        }
    }
    SignalAwaiterCore(const SignalAwaiterCore&) = delete;
    SignalAwaiterCore& operator=(const SignalAwaiterCore&) = delete;

    // Subscribes once to the signal; the dispatch stores its arguments, then runs continuation.
    void OnCompleted(std::function<void()> continuation) {
        _subscription = _signal->Once([this, next = std::move(continuation)](const Args&... args) {
            Store(args...);
            _dispatched = true;
            next(); // may end the coroutine and with it this awaiter
        });
    }

    void await_suspend(std::coroutine_handle<> continuation) {
        OnCompleted([continuation] { continuation.resume(); });
    }

protected:
    void Store(const Args&... args) {
        if constexpr (sizeof...(Args) == 1) {
            _result = Result(args...);
        } else {
            _result = Result(args...);
            _completed = true;
        }
    }

    ASignal<Args...>* _signal;
    Result _result{};
    bool _completed = false;  // the two- and three-argument forms' flag
    bool _dispatched = false; // the subscription has been used
    typename ASignal<Args...>::CallbackPtr _subscription;
};

} // namespace AwaiterDetail

template <typename T>
class SignalAwaiter<T> : public AwaiterDetail::SignalAwaiterCore<T, T> {
public:
    using AwaiterDetail::SignalAwaiterCore<T, T>::SignalAwaiterCore;

    // Whether the stored value differs from T's default: a fresh awaiter is never complete, so an
    // await always waits for the dispatch, also when it then delivers the default value.
    bool IsCompleted() const {
        if constexpr (std::equality_comparable<T>) {
            return !(this->_result == T{});
        } else {
            return false;
        }
    }
    const T& GetResult() const { return this->_result; }

    bool await_ready() const { return IsCompleted(); }
    T await_resume() const { return GetResult(); }
};

template <typename T, typename U>
class SignalAwaiter<T, U> : public AwaiterDetail::SignalAwaiterCore<std::pair<T, U>, T, U> {
public:
    using AwaiterDetail::SignalAwaiterCore<std::pair<T, U>, T, U>::SignalAwaiterCore;

    bool IsCompleted() const { return this->_completed; }
    const std::pair<T, U>& GetResult() const { return this->_result; }

    bool await_ready() const { return IsCompleted(); }
    std::pair<T, U> await_resume() const { return GetResult(); }
};

template <typename T, typename U, typename V>
class SignalAwaiter<T, U, V> : public AwaiterDetail::SignalAwaiterCore<std::tuple<T, U, V>, T, U, V> {
public:
    using AwaiterDetail::SignalAwaiterCore<std::tuple<T, U, V>, T, U, V>::SignalAwaiterCore;

    bool IsCompleted() const { return this->_completed; }
    const std::tuple<T, U, V>& GetResult() const { return this->_result; }

    bool await_ready() const { return IsCompleted(); }
    std::tuple<T, U, V> await_resume() const { return GetResult(); }
};

} // namespace OrvelSignals
