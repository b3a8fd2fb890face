#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "GameCore/startup/GameStartUp.h"
#include "app/ProgramOptions.h"
#include "app/SliceScene.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/assets/SceneFile.h"
#include "platform/engine/core/FrameHook.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/prefs/Preferences.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/render/SceneRenderer.h"
#include "platform/savefile/SaveFile.h"
#include "platform/window/GameWindow.h"
#include "platform/window/WindowError.h"

namespace {

// What the application does when it quits: a save or preference whose write failed is tried once
// more, so that a run ending before the next retry does not lose it.
void WritePendingData() {
    if (!SaveFile::WritePending()) {
        Log::Warning("Raft idle-arcade: some saves could not be written before quitting");
    }
    Engine::Preferences::Save();
}

// The scene file asked for, else the game: its load scene, which hands over to the game scene.
// False when the file gives no scene or the game has no load scene.
bool BuildScene(const App::ProgramOptions& options) {
    if (options.scene.empty()) {
        if (!Engine::SceneManager::LoadScene(GameCore::loadSceneName).valid()) {
            Log::Error(
                Log::Format("Raft idle-arcade: the game has no scene \"{0}\"", GameCore::loadSceneName));
            return false;
        }
        return true;
    }
    const std::filesystem::path file(options.scene);
    const auto roots =
        Engine::LoadSceneFile(file, [](std::string name) { return Engine::SceneObject::Create(name); });
    if (!roots) {
        Log::Error(Log::Format("Raft idle-arcade: the scene file {0} gives no scene", file.string()));
        return false;
    }
    std::error_code unknown;
    if (std::filesystem::equivalent(file, App::SliceScenePath(), unknown)) {
        App::PoseSlice(*roots);
    }
    return true;
}

// 1 when the game scene's context failed to run (it ended while its scene stays), else the code the
// game quit with.
int ExitCode() {
    if (GameCore::GameSceneFailed()) {
        return 1;
    }
    return Engine::Application::exitCode();
}

bool WritePng(const Engine::Texture2D& image, const std::string& path) {
    const std::vector<std::uint8_t> png = image.EncodeToPNG();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) {
        file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        file.close();
    }
    if (png.empty() || !file) {
        Log::Error(Log::Format("Raft idle-arcade: can't write the screenshot to {0}: {1}", path,
                               png.empty() ? "the image did not encode" : std::strerror(errno)));
        return false;
    }
    Log::Info(Log::Format("Raft idle-arcade: wrote the screenshot {0} ({1}x{2})", path, image.width(),
                          image.height()));
    return true;
}

// Draws into a window (or off-screen for a screenshot) until it closes, the frames asked for have
// run or the game quits. Gives the exit code.
int RunDrawn(Engine::World& world, const App::ProgramOptions& options) {
    Window::WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.offscreen = !options.screenshot.empty();
    try {
        Window::GameWindow window(windowOptions);
        if (!windowOptions.offscreen) {
            // Only a window is heard; screenshots and headless runs stay silent.
            Audio::OpenAudioDevice(world);
        }
        auto& input = world.Service<Input::InputSystem>();
        Render::SceneRenderer renderer(world);
        window.AddContextResetListener([&renderer] { renderer.OnContextReset(); });
        if (!BuildScene(options)) {
            return 1;
        }
        auto last = std::chrono::steady_clock::now();
        for (int frame = 1;; ++frame) {
            if (!window.PumpEvents(&input)) {
                break;
            }
            window.CheckContextReset();
            if (windowOptions.offscreen) {
                // Screenshots are taken at a fixed step, so that frame N always shows the same moment.
                world.Step(1.0f / static_cast<float>(world.clock().targetFrameRate));
            } else {
                const auto now = std::chrono::steady_clock::now();
                world.Step(std::chrono::duration<float>(now - last).count());
                last = now;
            }
            if (windowOptions.offscreen && frame >= options.frames) {
                const bool written = WritePng(*renderer.ReadScreenPixels(), options.screenshot);
                return written ? ExitCode() : 1;
            }
            window.Present(world.clock().targetFrameRate);
            if ((options.frames > 0 && frame >= options.frames) || Engine::Application::isQuitRequested()) {
                break;
            }
        }
        return ExitCode();
    } catch (const Window::WindowError& error) {
        Log::Error(error.what());
        return Window::WindowError::kExitCode;
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = App::ParseProgramOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "raft: %s\n%s", error.c_str(), App::ProgramUsage());
        return 64;
    }
    int exitCode = 0;
    {
        Engine::World world;
        if (GameCore::StartUp()) {
            // Failed save writes are retried at the save layer's interval while the game runs.
            const Engine::FrameHook retrySaves =
                world.AddHook(Engine::FramePhase::EndOfFrame, [] { SaveFile::RetryPendingWrites(); });
            if (options->headless) {
                if (BuildScene(*options)) {
                    world.RunFrames(options->frames);
                    Log::Info(Log::Format("Raft idle-arcade: ran {0} headless frames", options->frames));
                    exitCode = ExitCode();
                } else {
                    exitCode = 1;
                }
            } else {
                exitCode = RunDrawn(world, *options);
            }
        } else {
            exitCode = 1;
        }
        WritePendingData();
    }
    GameCore::ShutDown();
    return exitCode;
}
