/*
 * Connects a coroutine body to the scheduler that runs it. Each co_await goes through
 * await_transform, which packs the awaited value into an awaiter; the awaiter's await_suspend then
 * finds the RoutineEntry through the promise and passes the wait to that entry's scheduler. The
 * promise's entry pointer has to be set before the first resume, which RoutineScheduler::Launch
 * does.
 */
#include "platform/engine/routines/Routine.h"

#include <exception>

#include "platform/engine/routines/RoutineScheduler.h"
#include "platform/log/Log.h"

namespace Engine {

bool RoutineHandle::running() const {
    std::shared_ptr<RoutineEntry> entry = _entry.lock();
    return entry != nullptr && !entry->finished;
}

// Compares ownership rather than locked pointers, so two handles to the same routine stay equal
// after its entry is freed, and two empty handles are equal.
bool RoutineHandle::operator==(const RoutineHandle& other) const {
    return !_entry.owner_before(other._entry) && !other._entry.owner_before(_entry);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    // A routine that was never started is dropped without running.
    if (_handle) {
        _handle.destroy();
    }
}

// Rethrows to read the message, then swallows the exception. The coroutine moves on to its final
// suspend, so Resume sees done() and finishes the entry as after a normal return.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(Log::Format("Unhandled exception in a routine: {0}", error.what()));
    } catch (...) {
        Log::Error("Unhandled exception in a routine.");
    }
}

void Routine::promise_type::WaitAwaiter::await_suspend(std::coroutine_handle<promise_type> handle) {
    RoutineEntry& routine = *handle.promise().entry;
    routine.scheduler->Suspend(routine, std::move(wait));
}

// Returning false lets the parent run on at once, as when the nested routine ended without
// waiting. A pending stop keeps the parent suspended so that Resume can finish it.
bool Routine::promise_type::NestedAwaiter::await_suspend(std::coroutine_handle<promise_type> handle) {
    RoutineEntry& routine = *handle.promise().entry;
    started = routine.scheduler->StartNested(routine, *nested);
    return started.running() || routine.stopRequested;
}

void Routine::promise_type::HandleAwaiter::await_suspend(std::coroutine_handle<promise_type> handle) {
    RoutineEntry& routine = *handle.promise().entry;
    routine.scheduler->WaitFor(routine, target);
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    return {RoutineWait{RoutineWaitKind::Frame, 0.0, {}, nullptr}};
}
// Passes on a duration; Suspend adds the current clock to turn it into a deadline.
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
    return {RoutineWait{RoutineWaitKind::Seconds, static_cast<double>(wait.seconds), {}, nullptr}};
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    return {RoutineWait{RoutineWaitKind::RealSeconds, static_cast<double>(wait.seconds), {}, nullptr}};
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    return {RoutineWait{RoutineWaitKind::EndOfFrame, 0.0, {}, nullptr}};
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForFixedUpdate) {
    return {RoutineWait{RoutineWaitKind::FixedStep, 0.0, {}, nullptr}};
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait) {
    return {RoutineWait{RoutineWaitKind::Until, 0.0, std::move(wait.condition), nullptr}};
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitWhile wait) {
    return {RoutineWait{RoutineWaitKind::While, 0.0, std::move(wait.condition), nullptr}};
}
// Keeps just the address, so the CustomWait has to outlive the suspension.
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(CustomWait& wait) {
    return {RoutineWait{RoutineWaitKind::Custom, 0.0, {}, &wait}};
}

} // namespace Engine
