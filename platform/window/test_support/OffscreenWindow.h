#pragma once

#include "platform/window/GameWindow.h"
#include "platform/window/WindowOptions.h"

namespace WindowTesting {

// The options of a game window of the given size drawn without a display (SDL's off-screen driver,
// EGL): `Window::GameWindow window(WindowTesting::Offscreen(64, 64));`.
inline Window::WindowOptions Offscreen(int width, int height) {
    Window::WindowOptions options;
    options.width = width;
    options.height = height;
    options.offscreen = true;
    return options;
}

} // namespace WindowTesting
