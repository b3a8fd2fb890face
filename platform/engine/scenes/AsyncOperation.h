#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// The shared progress record of a scene load or unload.
struct AsyncOperationState {
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    std::vector<std::function<void()>> completed;
    std::vector<std::coroutine_handle<>> awaiting;

    void Complete();
    // Drops the callbacks and destroys the awaiting coroutines of an operation that will never
    // complete (the world ended first).
    void Abandon();
};

// A scene load or unload in progress. A load rises to progress 0.9 when its data is ready and, while
// activation is held (SetAllowSceneActivation(false)), stays there; once allowed it activates at the
// end of a frame: progress 1, isDone, then the completion callbacks and awaiting tasks run. An empty
// operation (a request that could not start) counts as done.
class AsyncOperation {
public:
    AsyncOperation() = default;
    explicit AsyncOperation(std::shared_ptr<AsyncOperationState> state)
        : _state(std::move(state)) {}

    bool valid() const { return _state != nullptr; }
    float progress() const { return _state != nullptr ? _state->progress : 0.0f; }
    bool isDone() const { return _state == nullptr || _state->isDone; }
    bool allowSceneActivation() const { return _state == nullptr || _state->allowSceneActivation; }
    void SetAllowSceneActivation(bool value) const;
    // Runs at once when the operation is already done.
    void OnCompleted(std::function<void()> callback) const;

    // Awaitable in a Task.
    bool await_ready() const { return isDone(); }
    void await_suspend(std::coroutine_handle<> continuation) const {
        _state->awaiting.push_back(continuation);
    }
    void await_resume() const {}

private:
    std::shared_ptr<AsyncOperationState> _state;
};

} // namespace Engine
