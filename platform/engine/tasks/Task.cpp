/*
 * Carries a task's outcome to those waiting for it: Fail stores the error, Complete runs the
 * waiters, and RethrowIfFaulted hands the error on and marks it as read for the destructor. Fail
 * alone wakes nobody, so Complete has to follow it.
 */
#include "platform/engine/tasks/Task.h"

#include "platform/log/Log.h"

namespace Engine {

TaskStateBase::~TaskStateBase() {
    if (_error != nullptr && !_observed) {
        try {
            std::rethrow_exception(_error);
        } catch (const std::exception& error) {
            Log::Error(Log::Format("Unhandled exception in a task: {0}", error.what()));
        } catch (...) {
            Log::Error("Unhandled exception in a task.");
        }
    }
}

void TaskStateBase::AddContinuation(std::coroutine_handle<> continuation) {
    if (_done) {
        continuation.resume();
        return;
    }
    _continuations.push_back(continuation);
}

void TaskStateBase::OnCompleted(std::function<void()> callback) {
    if (_done) {
        callback();
        return;
    }
    _callbacks.push_back(std::move(callback));
}

void TaskStateBase::Fail(std::exception_ptr error) {
    _error = std::move(error);
}

void TaskStateBase::RethrowIfFaulted() {
    if (_error != nullptr) {
        _observed = true;
        std::rethrow_exception(_error);
    }
}

void TaskStateBase::Complete() {
    if (_done) {
        return;
    }
    // Set before the waiters run, so that one adding a further waiter gets it run at once instead
    // of queued in a list already taken.
    _done = true;
    std::vector<std::coroutine_handle<>> continuations;
    continuations.swap(_continuations);
    std::vector<std::function<void()>> callbacks;
    callbacks.swap(_callbacks);
    for (std::coroutine_handle<> continuation : continuations) {
        continuation.resume();
    }
    for (auto& callback : callbacks) {
        callback();
    }
}

void TaskStateBase::Abandon() {
    // Emptied first, because destroying a coroutine runs destructors that may reach this state
    // again.
    std::vector<std::coroutine_handle<>> continuations;
    continuations.swap(_continuations);
    _callbacks.clear();
    for (std::coroutine_handle<> continuation : continuations) {
        continuation.destroy();
    }
}

} // namespace Engine
