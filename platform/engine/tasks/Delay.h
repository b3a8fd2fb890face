#pragma once

#include <coroutine>

namespace Engine {

class Object;

// Awaitable in a Task: resumes on the main loop once `seconds` of real time have passed (time scale
// ignored), in the posted-work phase of that frame; 0 or less goes on at once. It waits in the world
// of its owner (a scene object or a component) when it has one, else in the current world; a world
// that ends first destroys the waiting coroutine.
struct RealtimeDelay {
    float seconds;
    const Object* owner = nullptr;
    bool await_ready() const noexcept { return seconds <= 0.0f; }
    void await_suspend(std::coroutine_handle<> continuation) const;
    void await_resume() const noexcept {}
};

inline RealtimeDelay Delay(float seconds) {
    return RealtimeDelay{seconds, nullptr};
}
// Owned by an object: for the code of an object, which may run while another world is current.
inline RealtimeDelay Delay(float seconds, const Object& owner) {
    return RealtimeDelay{seconds, &owner};
}
// Milliseconds, as the services that count in them use.
inline RealtimeDelay DelayMilliseconds(int milliseconds) {
    return RealtimeDelay{static_cast<float>(milliseconds) / 1000.0f, nullptr};
}
inline RealtimeDelay DelayMilliseconds(int milliseconds, const Object& owner) {
    return RealtimeDelay{static_cast<float>(milliseconds) / 1000.0f, &owner};
}

// Awaitable in a Task: resumes on the main loop in the next frame of its owner's world (the current
// world without one).
struct NextFrameAsync {
    const Object* owner = nullptr;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> continuation) const;
    void await_resume() const noexcept {}
};

} // namespace Engine
