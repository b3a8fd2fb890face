#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/window/WindowOptions.h"

namespace Input {
class InputSystem;
} // namespace Input

namespace Window {

// The program's one window with its OpenGL 3.3 core context (robust access where the driver allows
// it), current on the main thread while the window lives. Opening it sets the engine's screen size
// from the drawable, and the application's URL opener and clipboard to SDL's; closing hands them
// back. A failure to open throws WindowError.
class GameWindow {
public:
    explicit GameWindow(const WindowOptions& options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    const WindowOptions& options() const { return _options; }
    int drawableWidth() const { return _drawableWidth; }
    int drawableHeight() const { return _drawableHeight; }

    // Hands every waiting SDL event to the input queue (when given) and follows size changes. Gives
    // false once the window was asked to close (also recording Application::Quit).
    bool PumpEvents(Input::InputSystem* input);

    // Shows the frame drawn, then waits: for the display with vsync, else until 1 / targetFrameRate
    // seconds have passed since the last present (nothing off-screen when the rate is not positive).
    void Present(int targetFrameRate);

    // Asks the driver whether the context was lost; once it was (or a reset was simulated), logs it,
    // makes a new context and calls the reset listeners, which remake their GPU objects. Gives
    // whether that happened. A context that cannot be made again throws WindowError.
    bool CheckContextReset();
    // The next CheckContextReset acts as if the driver had reported a reset (tests, tools).
    void SimulateContextReset() { _simulatedReset = true; }
    // Counts the contexts made: 1 for the first one.
    std::uint64_t contextGeneration() const { return _contextGeneration; }
    // Called after every new context, before the next frame draws.
    void AddContextResetListener(std::function<void()> listener);

private:
    struct Sdl;
    void MakeContext();
    void UpdateDrawableSize();

    WindowOptions _options;
    Sdl* _sdl = nullptr;
    int _drawableWidth = 0;
    int _drawableHeight = 0;
    bool _simulatedReset = false;
    bool _robust = false;
    std::uint64_t _contextGeneration = 0;
    std::uint64_t _lastPresentTicks = 0;
    std::vector<std::function<void()>> _resetListeners;
};

} // namespace Window
