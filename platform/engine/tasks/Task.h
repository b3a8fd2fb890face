#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

// What a task and its awaiters share. A failure that nobody reads (by awaiting the task or asking its
// result) is logged as an error when the last holder lets go, so no exception is lost.
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase();

    bool done() const { return _done; }
    bool faulted() const { return _error != nullptr; }
    // Coroutines and callbacks to run once the task completes (at once when it already has).
    void AddContinuation(std::coroutine_handle<> continuation);
    void OnCompleted(std::function<void()> callback);
    void Fail(std::exception_ptr error);
    void RethrowIfFaulted();
    // Marks the task complete and runs its continuations, awaiting coroutines first.
    void Complete();
    // Destroys awaiting coroutines that can never be resumed (the task's own coroutine was destroyed
    // before completing, or its completion source was let go).
    void Abandon();

private:
    bool _done = false;
    bool _observed = false;
    std::exception_ptr _error;
    std::vector<std::coroutine_handle<>> _continuations;
    std::vector<std::function<void()>> _callbacks;
};

template <typename T>
class TaskState : public TaskStateBase {
public:
    std::optional<T> value;
};

template <>
class TaskState<void> : public TaskStateBase {};

template <typename T>
class Task;

namespace TaskDetail {

template <typename T>
struct PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { state->Fail(std::current_exception()); }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <typename Promise>
        void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
            std::shared_ptr<TaskState<T>> finished = handle.promise().state;
            handle.promise().completed = true;
            handle.destroy();
            finished->Complete();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    bool completed = false;
    ~PromiseBase() {
        if (!completed) {
            state->Abandon();
        }
    }
};

} // namespace TaskDetail

// An asynchronous operation of the main thread (a C++20 coroutine returning Task<T>). It starts at
// once and runs up to its first co_await; awaiting coroutines resume when it completes. Awaiting a
// failed task, or asking its result, rethrows the failure.
//   Engine::Task<int> Load() { co_await Engine::Delay(0.5f); co_return 42; }
template <typename T = void>
class Task {
public:
    struct promise_type : TaskDetail::PromiseBase<T> {
        Task get_return_object() { return Task(this->state); }
        template <typename U>
        void return_value(U&& value) {
            this->state->value.emplace(std::forward<U>(value));
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<TaskState<T>> state)
        : _state(std::move(state)) {}

    bool valid() const { return _state != nullptr; }
    bool isCompleted() const { return _state != nullptr && _state->done(); }
    bool isFaulted() const { return _state != nullptr && _state->faulted(); }
    // The result of a completed task; rethrows its failure; throws std::logic_error before completion.
    T result() const {
        Check();
        _state->RethrowIfFaulted();
        return *_state->value;
    }
    void OnCompleted(std::function<void()> callback) const { _state->OnCompleted(std::move(callback)); }

    bool await_ready() const { return isCompleted(); }
    void await_suspend(std::coroutine_handle<> continuation) const { _state->AddContinuation(continuation); }
    T await_resume() const { return result(); }

    static Task FromResult(T value) {
        auto state = std::make_shared<TaskState<T>>();
        state->value.emplace(std::move(value));
        state->Complete();
        return Task(std::move(state));
    }

private:
    void Check() const {
        if (!isCompleted()) {
            throw std::logic_error("The task has not completed.");
        }
    }
    std::shared_ptr<TaskState<T>> _state;
};

template <>
class Task<void> {
public:
    struct promise_type : TaskDetail::PromiseBase<void> {
        Task get_return_object() { return Task(this->state); }
        void return_void() {}
    };

    Task() = default;
    explicit Task(std::shared_ptr<TaskState<void>> state)
        : _state(std::move(state)) {}

    bool valid() const { return _state != nullptr; }
    bool isCompleted() const { return _state != nullptr && _state->done(); }
    bool isFaulted() const { return _state != nullptr && _state->faulted(); }
    // Rethrows the failure of a completed task; throws std::logic_error before completion.
    void result() const {
        if (!isCompleted()) {
            throw std::logic_error("The task has not completed.");
        }
        _state->RethrowIfFaulted();
    }
    void OnCompleted(std::function<void()> callback) const { _state->OnCompleted(std::move(callback)); }

    bool await_ready() const { return isCompleted(); }
    void await_suspend(std::coroutine_handle<> continuation) const { _state->AddContinuation(continuation); }
    void await_resume() const { result(); }

    static Task CompletedTask() {
        auto state = std::make_shared<TaskState<void>>();
        state->Complete();
        return Task(std::move(state));
    }

private:
    std::shared_ptr<TaskState<void>> _state;
};

// A task completed by hand: the bridge from callbacks to awaiting code. Continuations run when it is
// completed. Completing it twice is refused (returns false). Copies complete the same task; when the
// last of them goes without completing it, the task can never complete, and the coroutines awaiting
// it are destroyed.
template <typename T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource()
        : _abandonOnLastCopy(std::make_shared<AbandonUnlessDone>(_state)) {}

    Task<T> task() const { return Task<T>(_state); }

    template <typename U = T>
    requires(!std::is_void_v<U>) bool SetResult(U value) {
        if (_state->done()) {
            return false;
        }
        _state->value.emplace(std::move(value));
        _state->Complete();
        return true;
    }
    bool SetResult() requires std::is_void_v<T> {
        if (_state->done()) {
            return false;
        }
        _state->Complete();
        return true;
    }
    bool SetException(std::exception_ptr error) {
        if (_state->done()) {
            return false;
        }
        _state->Fail(std::move(error));
        _state->Complete();
        return true;
    }

private:
    struct AbandonUnlessDone {
        explicit AbandonUnlessDone(std::shared_ptr<TaskState<T>> source)
            : state(std::move(source)) {}
        AbandonUnlessDone(const AbandonUnlessDone&) = delete;
        AbandonUnlessDone& operator=(const AbandonUnlessDone&) = delete;
        ~AbandonUnlessDone() {
            if (!state->done()) {
                state->Abandon();
            }
        }
        std::shared_ptr<TaskState<T>> state;
    };

    std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();
    std::shared_ptr<AbandonUnlessDone> _abandonOnLastCopy;
};

} // namespace Engine
