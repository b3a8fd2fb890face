/*
 * Opens the SDL window with its OpenGL context, feeds SDL's events to the input queue, paces the
 * frames and replaces a lost context. SDL is reached through the function table that
 * SdlLibrary::Load gives. The constructor starts SDL's video, makes the window, then the context,
 * then measures the drawable, and the destructor undoes this in reverse. MakeContext serves both
 * the first context and every replacement, so the two are set up alike. Failures become
 * WindowErrors that say what was asked, what went wrong and SDL's reason.
 */
#include "platform/window/GameWindow.h"

#include <dlfcn.h>
#include <epoxy/gl.h>
#include <link.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/app/Application.h"
#include "platform/engine/app/Screen.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/window/WindowError.h"

namespace Window {

// Defined here so that the header needs no SDL types. GameWindow owns it through a plain pointer,
// so the destructor and each failure path of the constructor must delete it.
struct GameWindow::Sdl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Window coordinates to drawable pixels (they differ on high-density displays).
    float pixelScaleX = 1.0f;
    float pixelScaleY = 1.0f;
};

namespace {

// The part of the error text that says what was wanted, for example "a 300x200 window with an
// OpenGL 3.3 core context".
std::string Asked(const WindowOptions& options) {
    return Log::Format("a {0}x{1} {2} with an OpenGL 3.3 core context", options.width, options.height,
                       options.offscreen ? "off-screen surface (SDL's offscreen driver)" : "window");
}

// Being noreturn lets LoadSdl end in its catch block without returning a value.
[[noreturn]] void Fail(const WindowOptions& options, const std::string& what, const std::string& why) {
    throw WindowError(Log::Format("Can't open {0}: {1}: {2}. Without a display, run with --headless "
                                  "(no drawing) or --screenshot PATH (draws off-screen)",
                                  Asked(options), what, why));
}

// Takes the reason from SDL's last error, so call it before another SDL call can replace that
// text, and only once SDL has loaded.
[[noreturn]] void Fail(const WindowOptions& options, const std::string& what) {
    Fail(options, what, SdlLibrary::Load().GetError());
}

// SDL2, loaded the first time a window is asked for.
const SdlLibrary::Functions& LoadSdl(const WindowOptions& options) {
    // A missing library is turned into a WindowError, so callers of the constructor have one type
    // to catch for a failed opening.
    try {
        return SdlLibrary::Load();
    } catch (const SdlLibrary::LoadError& error) {
        Fail(options, "SDL2 is missing", error.what());
    }
}

// The keys the input state knows, by SDL scancode (positions on the keyboard, so WASD stays WASD).
bool ToKeyCode(SDL_Scancode scancode, Input::KeyCode& key) {
    using Input::KeyCode;
    // Letters are consecutive in SDL's scancodes, and this relies on KeyCode keeping them
    // consecutive too. D lies 3 after A, so it becomes KeyCode::A + 3.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        key = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (scancode - SDL_SCANCODE_A));
        return true;
    }
    // Stops at 9 because SDL places 0 after 9 and not before 1; the switch below handles 0 by
    // itself.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        key = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (scancode - SDL_SCANCODE_1));
        return true;
    }
    switch (scancode) {
    case SDL_SCANCODE_0:
        key = KeyCode::Alpha0;
        return true;
    case SDL_SCANCODE_UP:
        key = KeyCode::UpArrow;
        return true;
    case SDL_SCANCODE_DOWN:
        key = KeyCode::DownArrow;
        return true;
    case SDL_SCANCODE_LEFT:
        key = KeyCode::LeftArrow;
        return true;
    case SDL_SCANCODE_RIGHT:
        key = KeyCode::RightArrow;
        return true;
    case SDL_SCANCODE_SPACE:
        key = KeyCode::Space;
        return true;
    case SDL_SCANCODE_RETURN:
        key = KeyCode::Return;
        return true;
    case SDL_SCANCODE_ESCAPE:
        key = KeyCode::Escape;
        return true;
    case SDL_SCANCODE_BACKSPACE:
        key = KeyCode::Backspace;
        return true;
    case SDL_SCANCODE_TAB:
        key = KeyCode::Tab;
        return true;
    case SDL_SCANCODE_LSHIFT:
        key = KeyCode::LeftShift;
        return true;
    case SDL_SCANCODE_RSHIFT:
        key = KeyCode::RightShift;
        return true;
    case SDL_SCANCODE_LCTRL:
        key = KeyCode::LeftControl;
        return true;
    case SDL_SCANCODE_RCTRL:
        key = KeyCode::RightControl;
        return true;
    case SDL_SCANCODE_LALT:
        key = KeyCode::LeftAlt;
        return true;
    case SDL_SCANCODE_RALT:
        key = KeyCode::RightAlt;
        return true;
    default:
        return false;
    }
}

// Gives 0 for left, 1 for right and 2 for middle. SDL counts left, middle, right from 1, so
// subtracting one would swap the last two. Other buttons give -1, which PumpEvents drops.
int ToButton(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

// The driver's answer to "was the context lost?", where it can give one.
bool DriverReportsReset() {
    // epoxy gives the version as major * 10 + minor, so 45 means OpenGL 4.5, where this query
    // became part of the core. The checks must come first, since a function the driver lacks
    // cannot be called.
    if (epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_KHR_robustness")) {
        return glGetGraphicsResetStatus() != GL_NO_ERROR;
    }
    if (epoxy_has_gl_extension("GL_ARB_robustness")) {
        return glGetGraphicsResetStatusARB() != GL_NO_ERROR;
    }
    // With no way to ask, the context counts as intact.
    return false;
}

// Keeps the GL driver's libraries loaded until the process ends. Closing the window would unload
// them, although the driver keeps per-process caches it never frees; loaded, those allocations stay
// attributed to the driver's files (which the leak checker's suppressions name) instead of to
// unknown code.
void KeepDriverLoaded() {
    // The names are copied during the walk and the libraries opened after it, so the loader is not
    // called back into from its own iteration.
    std::vector<std::string> driverFiles;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            const std::string_view file = info->dlpi_name != nullptr ? info->dlpi_name : "";
            for (const std::string_view part : {"mesa", "/dri/", "libLLVM", "libglapi", "libgallium"}) {
                if (file.find(part) != std::string_view::npos) {
                    static_cast<std::vector<std::string>*>(data)->emplace_back(file);
                    break;
                }
            }
            return 0;
        },
        &driverFiles);
    for (const std::string& file : driverFiles) {
        // Another reference that is never closed; RTLD_NOLOAD loads nothing new.
        dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

} // namespace

GameWindow::GameWindow(const WindowOptions& options)
    : _options(options) {
    // Checked before SDL is touched, so there is nothing to undo.
    if (options.width <= 0 || options.height <= 0) {
        throw WindowError(Log::Format("Can't open {0}: the size must be positive", Asked(options)));
    }
    const SdlLibrary::Functions& sdl = LoadSdl(options);
    if (options.offscreen) {
        // SDL picks its video driver when the subsystem starts, so the hint has to be set before
        // that.
        sdl.SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    // The input state makes its own touch of the left mouse button; SDL's stand-ins would double it.
    sdl.SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    sdl.SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (sdl.InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail(options, "SDL's video could not start");
    }
    // From here on a failure must clean up by hand, because the destructor does not run for an
    // object whose constructor throws.
    _sdl = new Sdl();
    Uint32 flags = SDL_WINDOW_OPENGL;
    // Only a real window can be resized or have more pixels than window units; UpdateDrawableSize
    // deals with both.
    if (!options.offscreen) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    }
    // SDL reads these when it makes the window and the context, so they must all be set before
    // CreateWindow.
    sdl.GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    sdl.GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    sdl.GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    sdl.GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    sdl.GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    sdl.GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    sdl.GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    sdl.GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    sdl.GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    sdl.GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    _sdl->window = sdl.CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
    if (_sdl->window == nullptr) {
        // Quitting the subsystem may replace SDL's error, so the text is copied first and put back
        // for Fail to read. It is passed through "%s" so that a percent sign in it is not taken as
        // a format.
        const std::string message = Log::Format("{0}", sdl.GetError());
        delete _sdl;
        _sdl = nullptr;
        sdl.QuitSubSystem(SDL_INIT_VIDEO);
        sdl.SetError("%s", message.c_str());
        Fail(options, "SDL could not make the window");
    }
    try {
        // The WindowError thrown from here already holds its full text, so the cleanup below
        // cannot lose the reason.
        MakeContext();
    } catch (...) {
        sdl.DestroyWindow(_sdl->window);
        delete _sdl;
        _sdl = nullptr;
        sdl.QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
    UpdateDrawableSize();
    // Gives the first Present a starting point to measure from.
    _lastPresentTicks = sdl.GetTicks64();

    // These callbacks capture nothing and look SDL up when called, so they hold no pointer to this
    // window. They still need SDL's video running, which is why the destructor takes them back.
    Engine::Application::SetUrlOpener(
        [](std::string_view url) { return SdlLibrary::Load().OpenURL(std::string(url).c_str()) == 0; });
    Engine::Application::SetClipboard({
        [](std::string_view text) {
            return SdlLibrary::Load().SetClipboardText(std::string(text).c_str()) == 0;
        },
        [] {
            const SdlLibrary::Functions& library = SdlLibrary::Load();
            char* text = library.GetClipboardText();
            // SDL allocated the text, so it is copied and then released with SDL's own free.
            std::string result = text != nullptr ? text : "";
            library.free(text);
            return result;
        },
    });
}

GameWindow::~GameWindow() {
    const SdlLibrary::Functions& sdl = SdlLibrary::Load();
    // Taken back before SDL's video ends, so the application can no longer call into it. The
    // context then goes before the window it belongs to.
    Engine::Application::SetUrlOpener({});
    Engine::Application::SetClipboard({});
    if (_sdl != nullptr) {
        sdl.GL_DeleteContext(_sdl->context);
        sdl.DestroyWindow(_sdl->window);
        delete _sdl;
    }
    sdl.QuitSubSystem(SDL_INIT_VIDEO);
}

// Needs _sdl->window and leaves the new context current. It does not delete an earlier context:
// CheckContextReset does that before calling.
void GameWindow::MakeContext() {
    const SdlLibrary::Functions& sdl = SdlLibrary::Load();
    // Robust access first, so that a lost context can be told; drivers without it get a plain one.
    sdl.GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_ROBUST_ACCESS_FLAG);
    sdl.GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, SDL_GL_CONTEXT_RESET_LOSE_CONTEXT);
    _sdl->context = sdl.GL_CreateContext(_sdl->window);
    // Records which kind of context was made; CheckContextReset asks the driver only when this is
    // set.
    _robust = _sdl->context != nullptr;
    if (_sdl->context == nullptr) {
        // SDL keeps attributes from one call to the next, so both robust settings must be
        // withdrawn before the second try.
        sdl.GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, 0);
        sdl.GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, SDL_GL_CONTEXT_RESET_NO_NOTIFICATION);
        _sdl->context = sdl.GL_CreateContext(_sdl->window);
    }
    if (_sdl->context == nullptr) {
        Fail(_options, "SDL could not make the OpenGL context");
    }
    // The version and extension queries read the current context, so this comes before any of
    // them.
    if (sdl.GL_MakeCurrent(_sdl->window, _sdl->context) != 0) {
        Fail(_options, "SDL could not make the OpenGL context current");
    }
    // By now making the context has loaded the driver's libraries, so the walk can find them.
    KeepDriverLoaded();
    if (epoxy_gl_version() < 33) {
        // Puts the version where Fail looks for the reason: 21 is written as "OpenGL 2.1".
        sdl.SetError("the driver gives OpenGL %d.%d", epoxy_gl_version() / 10, epoxy_gl_version() % 10);
        Fail(_options, "the context is too old");
    }
    // When the swap interval is refused, vsync is cleared in the kept options, and Present then
    // paces the frames by sleeping.
    if (sdl.GL_SetSwapInterval(_options.vsync && !_options.offscreen ? 1 : 0) != 0) {
        _options.vsync = false;
    }
    // Reached only after every check has passed, so failed attempts are not counted.
    ++_contextGeneration;
}

// Runs at opening and after each size change. A 400x300 window with an 800x600 drawable gives a
// scale of 2 on both axes, so a mouse at (10, 30) lands on pixel (20, 60).
void GameWindow::UpdateDrawableSize() {
    const SdlLibrary::Functions& sdl = SdlLibrary::Load();
    int windowWidth = 0;
    int windowHeight = 0;
    sdl.GetWindowSize(_sdl->window, &windowWidth, &windowHeight);
    sdl.GL_GetDrawableSize(_sdl->window, &_drawableWidth, &_drawableHeight);
    // When SDL reports an empty drawable, the window's own size stands in, which makes the scale
    // 1.
    if (_drawableWidth <= 0 || _drawableHeight <= 0) {
        _drawableWidth = windowWidth;
        _drawableHeight = windowHeight;
    }
    // A window side of zero gives scale 1 instead of a division by zero.
    _sdl->pixelScaleX =
        windowWidth > 0 ? static_cast<float>(_drawableWidth) / static_cast<float>(windowWidth) : 1.0f;
    _sdl->pixelScaleY =
        windowHeight > 0 ? static_cast<float>(_drawableHeight) / static_cast<float>(windowHeight) : 1.0f;
    Engine::Screen::SetSize(_drawableWidth, _drawableHeight);
}

bool GameWindow::PumpEvents(Input::InputSystem* input) {
    const SdlLibrary::Functions& sdl = SdlLibrary::Load();
    bool open = true;
    // Without an input system the events are still taken from SDL's queue, so closing and resizing
    // keep working.
    const auto enqueue = [input](const Input::InputEvent& event) {
        if (input != nullptr) {
            input->Enqueue(event);
        }
    };
    // Mouse positions come in window units, so they need the scale. Their y still counts from the
    // top, as SDL gives it.
    const auto pixels = [this](float x, float y) {
        return Engine::Vector2(x * _sdl->pixelScaleX, y * _sdl->pixelScaleY);
    };
    // SDL gives finger positions as fractions of the window from 0 to 1, so they are multiplied by
    // the drawable's size: 0.5 across 1080 pixels is 540.
    const auto fingerPixels = [this](float x, float y) {
        return Engine::Vector2(x * static_cast<float>(_drawableWidth),
                               y * static_cast<float>(_drawableHeight));
    };
    SDL_Event event;
    // Runs until the queue is empty, even after a close request, so events behind it are still
    // delivered.
    while (sdl.PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                open = false;
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // A key let go while another window has the focus sends no release here, so the
                // input state has to be told to let go of what is held.
                enqueue(Input::FocusLost{});
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // Done inside the loop, so mouse events that follow in the same batch already use
                // the new scale.
                UpdateDrawableSize();
            }
            break;
        case SDL_MOUSEMOTION:
            // SDL marks mouse events it made from touches with this id. The finger cases below
            // report those touches, so passing these on would count them twice.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                enqueue(Input::MouseMove{
                    pixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && ToButton(event.button.button) >= 0) {
                enqueue(Input::MouseButton{
                    ToButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
                    pixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y))});
            }
            break;
        case SDL_FINGERDOWN:
            enqueue(
                Input::FingerDown{event.tfinger.fingerId, fingerPixels(event.tfinger.x, event.tfinger.y)});
            break;
        case SDL_FINGERMOTION:
            enqueue(
                Input::FingerMove{event.tfinger.fingerId, fingerPixels(event.tfinger.x, event.tfinger.y)});
            break;
        case SDL_FINGERUP:
            enqueue(Input::FingerUp{event.tfinger.fingerId, fingerPixels(event.tfinger.x, event.tfinger.y)});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Input::KeyCode key{};
            // Repeats that SDL sends while a key is held are skipped, so one press gives one
            // event.
            if (event.key.repeat == 0 && ToKeyCode(event.key.keysym.scancode, key)) {
                enqueue(Input::Key{key, event.type == SDL_KEYDOWN});
            }
            break;
        }
        default:
            break;
        }
    }
    if (!open) {
        Engine::Application::Quit(0);
    }
    return open;
}

void GameWindow::Present(int targetFrameRate) {
    const SdlLibrary::Functions& sdl = SdlLibrary::Load();
    sdl.GL_SwapWindow(_sdl->window);
    if (!_options.vsync && targetFrameRate > 0) {
        // In whole milliseconds: 60 frames a second gives 16, so after 5 ms of work it sleeps 11.
        // A rate above 1000 gives 0 and no sleep.
        const std::uint64_t frameMs = 1000u / static_cast<std::uint64_t>(targetFrameRate);
        const std::uint64_t elapsed = sdl.GetTicks64() - _lastPresentTicks;
        if (elapsed < frameMs) {
            sdl.Delay(static_cast<Uint32>(frameMs - elapsed));
        }
    }
    // Read after the wait, so the next frame is measured from here and a late frame is not made up
    // for by shorter ones.
    _lastPresentTicks = sdl.GetTicks64();
}

bool GameWindow::CheckContextReset() {
    // Taken and cleared at once, so one simulated reset causes exactly one replacement.
    const bool simulated = _simulatedReset;
    _simulatedReset = false;
    if (!simulated && !(_robust && DriverReportsReset())) {
        return false;
    }
    Log::Warning(Log::Format("The OpenGL context was lost{0}; making a new one and every GPU object again",
                             simulated ? " (simulated)" : ""));
    const SdlLibrary::Functions& sdl = SdlLibrary::Load();
    // The lost context is released before it is deleted, so that no deleted context stays current.
    sdl.GL_MakeCurrent(_sdl->window, nullptr);
    sdl.GL_DeleteContext(_sdl->context);
    _sdl->context = nullptr;
    try {
        MakeContext();
    } catch (const WindowError& error) {
        // The inner message is kept whole behind a sentence saying that this happened after a loss
        // and not at opening.
        throw WindowError(std::string("The OpenGL context was lost and cannot be made again. ") +
                          error.what());
    }
    // The new context is current by now, so listeners can make GPU objects straight away. They run
    // in the order they were added.
    for (const auto& listener : _resetListeners) {
        listener();
    }
    return true;
}

// Listeners cannot be removed, so whatever one captures must stay alive for as long as
// CheckContextReset may be called.
void GameWindow::AddContextResetListener(std::function<void()> listener) {
    _resetListeners.push_back(std::move(listener));
}

} // namespace Window
