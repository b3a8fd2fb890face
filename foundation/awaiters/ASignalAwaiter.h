#pragma once

#include "foundation/signals/ASignal.h"

#include <coroutine>
#include <functional>

namespace OrvelSignals {

// Suspends a coroutine until the next dispatch of a parameterless signal:
//   co_await ASignalsAsync::GetAwaiter(signal);   or   co_await signal;
// The coroutine resumes inside that dispatch, at the place of its subscription in the priority
// order. An awaiter that is destroyed before the dispatch (its coroutine was destroyed) takes its
// subscription back, so the dispatch never reaches a dead awaiter.
class ASignalAwaiter {
public:
    explicit ASignalAwaiter(ASignal<>& signal)
        : _signal(&signal) {}
    ~ASignalAwaiter();
    ASignalAwaiter(const ASignalAwaiter&) = delete;
    ASignalAwaiter& operator=(const ASignalAwaiter&) = delete;

    bool IsCompleted() const { return _completed; }
    // Subscribes once to the signal; the dispatch marks the awaiter completed, then runs continuation.
    void OnCompleted(std::function<void()> continuation);
    void GetResult() const {}

    // The coroutine protocol.
    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> continuation) {
        OnCompleted([continuation] { continuation.resume(); });
    }
    void await_resume() const { GetResult(); }

private:
    ASignal<>* _signal;
    bool _completed = false;
    ASignal<>::CallbackPtr _subscription;
};

} // namespace OrvelSignals
