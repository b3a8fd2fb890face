#pragma once

#include <cstdint>
#include <variant>

#include "platform/engine/math/Vector.h"
#include "platform/input/KeyCode.h"

namespace Input {

// What the window (or a test) reports to the input state. Positions are drawable pixels from the
// top-left corner, as windows count them; the input state turns them to count from the bottom-left.
// A finger is named by the device's own id, any number, unique among the fingers down.

struct FingerDown {
    std::int64_t finger = 0;
    Engine::Vector2 position{0.0f, 0.0f};
};

struct FingerMove {
    std::int64_t finger = 0;
    Engine::Vector2 position{0.0f, 0.0f};
};

struct FingerUp {
    std::int64_t finger = 0;
    Engine::Vector2 position{0.0f, 0.0f};
};

struct MouseMove {
    Engine::Vector2 position{0.0f, 0.0f};
};

// Buttons: 0 left, 1 right, 2 middle.
struct MouseButton {
    int button = 0;
    bool pressed = false;
    Engine::Vector2 position{0.0f, 0.0f};
};

struct Key {
    KeyCode key = KeyCode::A;
    bool pressed = false;
};

// The window lost the keyboard and pointer focus: touches are canceled, buttons and keys released.
struct FocusLost {};

using InputEvent = std::variant<FingerDown, FingerMove, FingerUp, MouseMove, MouseButton, Key, FocusLost>;

} // namespace Input
