#pragma once

#include <coroutine>

namespace Engine {

// Awaitable in a Task: resumes on the main loop once `seconds` of real time have passed (time scale
// ignored), in the posted-work phase of that frame; 0 or less goes on at once.
struct RealtimeDelay {
    float seconds;
    bool await_ready() const noexcept { return seconds <= 0.0f; }
    void await_suspend(std::coroutine_handle<> continuation) const;
    void await_resume() const noexcept {}
};

inline RealtimeDelay Delay(float seconds) {
    return RealtimeDelay{seconds};
}
// Milliseconds, as the services that count in them use.
inline RealtimeDelay DelayMilliseconds(int milliseconds) {
    return RealtimeDelay{static_cast<float>(milliseconds) / 1000.0f};
}

// Awaitable in a Task: resumes on the main loop in the next frame.
struct NextFrameAsync {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> continuation) const;
    void await_resume() const noexcept {}
};

} // namespace Engine
