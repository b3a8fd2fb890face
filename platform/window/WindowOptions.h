#pragma once

#include <string>

namespace Window {

// What the program asks of its window.
struct WindowOptions {
    // The drawable's size in pixels (a portrait phone by default).
    int width = 540;
    int height = 960;
    // Drawn without a display: SDL's off-screen video driver, through EGL.
    bool offscreen = false;
    // Waits for the display's refresh when presenting; without it (or off-screen) the frame loop
    // sleeps to the target frame rate.
    bool vsync = true;
    std::string title = "Raft";
};

} // namespace Window
