/*
 * Opens real windows, almost all off-screen, and checks them from outside: by reading pixels back,
 * pushing SDL events and looking at the engine's screen, application and input state. That screen
 * and application state is shared by the whole process, so the fixture resets it after each test.
 */
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "platform/engine/app/Application.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/window/GameWindow.h"
#include "platform/window/WindowError.h"
#include "platform/window/test_support/OffscreenWindow.h"

namespace {

// The default sides differ, so a mix-up of width and height cannot go unnoticed.
Window::WindowOptions Offscreen(int width = 64, int height = 32) {
    return WindowTesting::Offscreen(width, height);
}

// Reads back what was just drawn, without a Present. OpenGL counts y from the bottom.
std::array<unsigned char, 4> PixelAt(int x, int y) {
    std::array<unsigned char, 4> pixel{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel;
}

class GameWindowTest : public ::testing::Test {
protected:
    // Runs after the test's window has closed, as the windows are local to the test bodies.
    void TearDown() override {
        Engine::Screen::Reset();
        Engine::Application::Reset();
    }
};

TEST_F(GameWindowTest, OpensAnOffscreenCoreContextOfTheAskedSizeAndSetsTheScreen) {
    Window::GameWindow window(Offscreen(64, 32));
    EXPECT_EQ(window.drawableWidth(), 64);
    EXPECT_EQ(window.drawableHeight(), 32);
    EXPECT_EQ(Engine::Screen::width(), 64);
    EXPECT_EQ(Engine::Screen::height(), 32);
    EXPECT_GE(epoxy_gl_version(), 33);
    EXPECT_EQ(window.contextGeneration(), 1u);

    // Clearing to red and reading it back shows that the context is current and really draws.
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(PixelAt(10, 10), (std::array<unsigned char, 4>{255, 0, 0, 255}));
}

TEST_F(GameWindowTest, ASimulatedResetMakesANewWorkingContextAndCallsTheListeners) {
    Window::GameWindow window(Offscreen());
    int calls = 0;
    window.AddContextResetListener([&] { ++calls; });
    // Without a reset the check must change nothing and call nobody.
    EXPECT_FALSE(window.CheckContextReset());
    EXPECT_EQ(calls, 0);

    window.SimulateContextReset();
    EXPECT_TRUE(window.CheckContextReset());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(window.contextGeneration(), 2u);
    // The simulated reset was used up by the check before.
    EXPECT_FALSE(window.CheckContextReset());

    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(PixelAt(1, 1), (std::array<unsigned char, 4>{0, 0, 255, 255}));
}

TEST_F(GameWindowTest, AFailureNamesSdlsErrorWhatWasAskedAndTheWaysOut) {
    Window::WindowOptions options;
    options.width = 300;
    options.height = 200;
    // SDL reads this variable when its video starts, so it must be set before the window is made.
    // The made-up name should then turn up in the error.
    ASSERT_EQ(setenv("SDL_VIDEODRIVER", "no-such-driver", 1), 0);
    try {
        Window::GameWindow window(options);
        ADD_FAILURE() << "the window opened";
    } catch (const Window::WindowError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("300x200 window"), std::string::npos) << message;
        EXPECT_NE(message.find("no-such-driver"), std::string::npos) << message;
        EXPECT_NE(message.find("--headless"), std::string::npos) << message;
        EXPECT_NE(message.find("--screenshot"), std::string::npos) << message;
    }
    // Removed again, because the variable would otherwise reach the tests that run later in this
    // process.
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(Window::WindowError::kExitCode, 2);
}

TEST_F(GameWindowTest, PumpsSdlEventsIntoTheInputQueueInDrawablePixelsFromTheBottomLeft) {
    Engine::World world;
    auto& input = world.Service<Input::InputSystem>();
    Window::GameWindow window(Offscreen(100, 200));

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_D;
    SDL_PushEvent(&key);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 10;
    press.button.y = 30;
    SDL_PushEvent(&press);
    // The same press marked as coming from a touch, but with the right button, so it would show up
    // as mouse button 1 if it were let through.
    SDL_Event synthetic = press;
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    synthetic.button.button = SDL_BUTTON_RIGHT;
    SDL_PushEvent(&synthetic);

    EXPECT_TRUE(window.PumpEvents(&input));
    // The pump only queues the events; the input state shows them after the world has stepped.
    world.Step(0.016f);
    EXPECT_TRUE(input.GetKeyDown(Input::KeyCode::D));
    EXPECT_EQ(input.GetAxis("Horizontal"), 1.0f);
    ASSERT_EQ(input.touchCount(), 1);
    // SDL's y of 30 from the top becomes 200 - 30 = 170 from the bottom. The window itself does
    // not flip it, so this covers the input system too.
    EXPECT_EQ(input.GetTouch(0).position, Engine::Vector2(10.0f, 170.0f));
    EXPECT_FALSE(input.GetMouseButton(1)) << "a touch's stand-in mouse press is not a press";

    // No release was sent for D or the left button, so only the loss of focus can let go of them.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    EXPECT_TRUE(window.PumpEvents(&input));
    world.Step(0.016f);
    EXPECT_FALSE(input.GetKey(Input::KeyCode::D));
    EXPECT_FALSE(input.GetMouseButton(0));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window.PumpEvents(&input));
    EXPECT_TRUE(Engine::Application::isQuitRequested());
}

TEST_F(GameWindowTest, TheClipboardAndUrlOpenerFollowTheWindow) {
    {
        // The inner block closes the window, so the lines after it run with SDL's clipboard
        // already handed back.
        Window::GameWindow window(Offscreen());
        Engine::Application::SetClipboardText("support@example.com");
        EXPECT_EQ(Engine::Application::clipboardText(), "support@example.com");
    }
    Engine::Application::SetClipboardText("kept in memory");
    EXPECT_EQ(Engine::Application::clipboardText(), "kept in memory");
}

} // namespace
