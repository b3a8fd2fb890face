#pragma once

#include "platform/engine/math/Vector.h"

namespace Input {

// What a touch did in the current frame.
enum class TouchPhase {
    // The finger went down this frame.
    Began,
    // It moved this frame.
    Moved,
    // It stayed down without moving.
    Stationary,
    // It was lifted; the touch is gone in the next frame.
    Ended,
    // The system took it away (the window lost focus); the touch is gone in the next frame.
    Canceled,
};

// One finger on the screen, as the current frame sees it.
struct Touch {
    // Small and stable while the finger stays down: 0 is the left mouse button, fingers take the
    // lowest free number from 1; a lifted finger's number is free again once its touch is gone.
    int fingerId = 0;
    // In drawable pixels from the bottom-left corner.
    Engine::Vector2 position{0.0f, 0.0f};
    // Movement since the last frame.
    Engine::Vector2 deltaPosition{0.0f, 0.0f};
    TouchPhase phase = TouchPhase::Began;
};

} // namespace Input
