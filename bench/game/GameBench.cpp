// The game scene as the program runs it (GameTesting::GameRun: the shipped data, saves in a temporary
// folder, frames of 1/60 s). BM_PlayFrame: one headless frame in "Play" with the castaway walking under
// a held finger (turning back every two seconds); frame_share is the frame's time over the 16.7 ms of
// a frame at 60 per second on one core. BM_DrawnFrame: the same frame drawn off-screen at 1080 x 1920,
// with glFinish; cpu_ms is the renderer's own time. BM_StartUpToLevel: a fresh world to the game
// scene's level started (load scene, project context, game scene and level), headless; BM_StartUpToDrawnFrame
// the same and its first drawn frame. There is no peer: the game's later parts report beside these.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>

#include "GameCore/test_support/GameRun.h"
#include "platform/engine/core/World.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/render/SceneRenderer.h"
#include "platform/window/GameWindow.h"

namespace {

using GameTesting::GameRun;

constexpr double frameMs = 1000.0 / 60.0;
constexpr int maxStartFrames = 600;
// Frames of walking one way before the finger turns back.
constexpr int legFrames = 120;

Window::WindowOptions Offscreen() {
    Window::WindowOptions options;
    options.width = 1080;
    options.height = 1920;
    options.offscreen = true;
    return options;
}

// Plays: the first touch, then a finger held down the screen's middle, dragged up (away from the
// camera) or down by turns.
class Walking {
public:
    explicit Walking(GameRun& run)
        : _run(run) {}
    bool Start() {
        if (!_run.RunUntil([this] { return _run.levelStarted(); }, maxStartFrames)) {
            return false;
        }
        _run.Tap(centre);
        _run.Finger(Input::FingerDown{1, centre});
        return true;
    }
    void Frame() {
        if (++_frames % legFrames == 0) {
            _up = !_up;
            _run.world().Service<Input::InputSystem>().Enqueue(
                Input::FingerMove{1, centre + Engine::Vector2(0.0f, _up ? -120.0f : 120.0f)});
        }
        _run.Frame();
    }

private:
    inline static const Engine::Vector2 centre{270.0f, 600.0f};
    GameRun& _run;
    int _frames = 0;
    bool _up = false;
};

void BM_PlayFrame(benchmark::State& state) {
    GameRun run;
    Walking walking(run);
    if (!run.started() || !walking.Start()) {
        state.SkipWithError("the game scene did not start");
        return;
    }
    double totalMs = 0.0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        walking.Frame();
        totalMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    }
    state.counters["frame_share"] = totalMs / static_cast<double>(state.iterations()) / frameMs;
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMillisecond);

void BM_DrawnFrame(benchmark::State& state) {
    Window::GameWindow window(Offscreen());
    GameRun run({}, 1080, 1920);
    Render::SceneRenderer renderer(run.world());
    Walking walking(run);
    if (!run.started() || !walking.Start()) {
        state.SkipWithError("the game scene did not start");
        return;
    }
    double cpuMs = 0.0;
    for (auto _ : state) {
        walking.Frame();
        glFinish();
        cpuMs += renderer.stats().cpuMilliseconds;
    }
    state.counters["cpu_ms"] = cpuMs / static_cast<double>(state.iterations());
    state.counters["draw_calls"] = renderer.stats().drawCalls;
}
BENCHMARK(BM_DrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartUpToLevel(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        GameRun run;
        frames = 0;
        if (!run.started() || !run.RunUntil(
                                  [&] {
                                      ++frames;
                                      return run.levelStarted();
                                  },
                                  maxStartFrames)) {
            state.SkipWithError("the game scene did not start");
            return;
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartUpToLevel)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartUpToDrawnFrame(benchmark::State& state) {
    Window::GameWindow window(Offscreen());
    for (auto _ : state) {
        GameRun run({}, 1080, 1920);
        Render::SceneRenderer renderer(run.world());
        if (!run.started() || !run.RunUntil([&] { return run.levelStarted(); }, maxStartFrames)) {
            state.SkipWithError("the game scene did not start");
            return;
        }
        run.Frame();
        glFinish();
    }
}
BENCHMARK(BM_StartUpToDrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
