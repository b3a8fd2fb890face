/*
 * Ends an operation: Complete marks it done and runs the callbacks before resuming the awaiting
 * coroutines, while Abandon destroys those coroutines instead.
 */
#include "platform/engine/scenes/AsyncOperation.h"

namespace Engine {

void AsyncOperationState::Complete() {
    progress = 1.0f;
    isDone = true;
    // Done is already set and the list is swapped out, so a callback that calls OnCompleted again
    // has its new callback run at once instead of changing the vector being walked.
    std::vector<std::function<void()>> callbacks;
    callbacks.swap(completed);
    std::vector<std::coroutine_handle<>> continuations;
    continuations.swap(awaiting);
    for (auto& callback : callbacks) {
        callback();
    }
    for (std::coroutine_handle<> continuation : continuations) {
        continuation.resume();
    }
}

void AsyncOperationState::Abandon() {
    completed.clear();
    std::vector<std::coroutine_handle<>> continuations;
    continuations.swap(awaiting);
    for (std::coroutine_handle<> continuation : continuations) {
        continuation.destroy();
    }
}

void AsyncOperation::SetAllowSceneActivation(bool value) const {
    if (_state != nullptr) {
        _state->allowSceneActivation = value;
    }
}

void AsyncOperation::OnCompleted(std::function<void()> callback) const {
    if (isDone()) {
        callback();
        return;
    }
    _state->completed.push_back(std::move(callback));
}

} // namespace Engine
