// World-anchored pop-ups and the pop-up pool, headless, on the engine's virtual clock.
// The flying pop-ups are measured in the same binary against Dear ImGui drawing the same faded labels
// at the same projected points, and against the floor of that arithmetic as plain GLM arrays. The
// pool's cycle has no peer: its figures are its time and its heap allocations.
#include "BenchScene.h"
#include "bench/support/AllocationCounter.h"

#include "framework/ui/popups/PopUpViews.h"
#include "framework/ui/views/WorldSpaceToCanvasSpaceConverter.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector.h"

#include <benchmark/benchmark.h>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

using Engine::Vector3;
using OrvelCore::Game::UI::TextPopUpView;
using WindowsBench::BenchScene;

constexpr int kFlying = 200;
constexpr auto kFlyingPoints = static_cast<std::size_t>(kFlying);
constexpr float kRise = 120.0f;
constexpr float kFadeOutDelay = 0.3f;
const Vector3 kOverHead(0.0f, 1.5f, 0.0f);

// Where carrier i floats at time t: a grid of raft pieces over the sea, bobbing and drifting.
Vector3 CarrierPosition(int index, float time) {
    const auto column = static_cast<float>(index % 20);
    const auto row = static_cast<float>(index / 20);
    const float phase = 0.37f * static_cast<float>(index);
    return {-19.0f + 2.0f * column + 0.5f * std::sin(0.8f * time + phase),
            0.3f * std::sin(2.0f * time + phase), 2.0f * row + 0.5f * std::cos(0.6f * time + phase)};
}

// 200 coins pop-ups in flight over moving carriers while the camera pans: each frame the carriers
// move, the pop-ups that completed are spawned again from the pool over the next carriers, and the
// world runs a frame (the converters re-project, the tweens run, the canvas is drawn).
class Flight {
public:
    Flight() {
        for (int i = 0; i < kFlying; ++i) {
            _carriers.push_back(Engine::SceneObject::Create("Carrier")->transform());
        }
        // Until the flights are spread over their whole life, then a while more.
        for (int frame = 0; frame < 240; ++frame) {
            Frame();
        }
    }

    void Frame() {
        _time += BenchScene::kFrame;
        for (int i = 0; i < kFlying; ++i) {
            _carriers[static_cast<std::size_t>(i)]->SetPosition(CarrierPosition(i, _time));
        }
        _scene.camera->transform()->SetPosition(Vector3(2.0f * std::sin(0.25f * _time), 12.0f, -14.0f));
        // At most three a frame, so that the flights stay spread over their life.
        const int launches = std::min(3, kFlying - _scene.popUps.activeCount());
        for (int i = 0; i < launches; ++i) {
            Launch();
        }
        _scene.world.Step(BenchScene::kFrame);
    }

    int flying() const { return _scene.popUps.activeCount(); }

private:
    void Launch() {
        Engine::Transform* carrier = _carriers[static_cast<std::size_t>(_next)];
        _next = (_next + 1) % kFlying;
        TextPopUpView* view = _scene.popUps.SpawnUnderMenu<TextPopUpView>();
        view->FlyUpAnimation(kRise, carrier->position(), kOverHead, {}, kFadeOutDelay);
        view->worldSpace()->SetFollowWorldObject(carrier);
    }

    BenchScene _scene;
    std::vector<Engine::Transform*> _carriers;
    int _next = 0;
    float _time = 0.0f;
};

void PopUpsFlyingFrame(benchmark::State& state) {
    Flight flight;
    int flying = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::count();
        flight.Frame();
        allocations += AllocationCounter::count() - before;
        flying += flight.flying();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["flying"] = static_cast<double>(flying) / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["per_popup"] = benchmark::Counter(
        static_cast<double>(flying), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(PopUpsFlyingFrame)->Unit(benchmark::kMicrosecond);

// The same flights as plain arrays: 200 points moved, raised by the eased rise, projected to the
// screen through GLM and faded.
class PlainFlights {
public:
    PlainFlights()
        : _projection(glm::perspective(glm::radians(60.0f), 1080.0f / 1920.0f, 0.3f, 1000.0f))
        , _age(kFlyingPoints)
        , _screen(kFlyingPoints)
        , _alpha(kFlyingPoints) {
        for (std::size_t i = 0; i < kFlyingPoints; ++i) {
            _age[i] = 1.35f * static_cast<float>(i) / static_cast<float>(kFlying);
        }
    }

    void Frame() {
        _time += BenchScene::kFrame;
        const glm::vec3 eye(2.0f * std::sin(0.25f * _time), 12.0f, -14.0f);
        const glm::mat4 view = glm::lookAt(eye, eye + glm::vec3(0.0f, -0.643f, 0.766f), glm::vec3(0, 1, 0));
        const glm::vec4 viewport(0.0f, 0.0f, 1080.0f, 1920.0f);
        for (std::size_t i = 0; i < kFlyingPoints; ++i) {
            float& t = _age[i];
            t = t + BenchScene::kFrame > 1.35f ? 0.0f : t + BenchScene::kFrame;
            const float rise = std::min(t / 0.75f, 1.0f);
            const float eased = 1.0f - (1.0f - rise) * (1.0f - rise);
            const glm::vec3 world = CarrierPosition(static_cast<int>(i), _time) + kOverHead;
            glm::vec3 point = glm::project(world, view, _projection, viewport);
            point.y += kRise * eased;
            _screen[i] = point;
            _alpha[i] = t < 0.15f ? t / 0.15f : (t > 1.05f ? 1.0f - (t - 1.05f) / 0.3f : 1.0f);
        }
    }

    const std::vector<glm::vec3>& screen() const { return _screen; }
    const std::vector<float>& alpha() const { return _alpha; }

private:
    glm::mat4 _projection;
    std::vector<float> _age;
    std::vector<glm::vec3> _screen;
    std::vector<float> _alpha;
    float _time = 0.0f;
};

void PerPopUp(benchmark::State& state) {
    state.counters["per_popup"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFlying,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The floor of the flying frame: the arithmetic alone.
void PopUpsFlyingFloorGlm(benchmark::State& state) {
    PlainFlights flights;
    for (auto _ : state) {
        flights.Frame();
        benchmark::DoNotOptimize(flights.screen().data());
        benchmark::DoNotOptimize(flights.alpha().data());
        benchmark::ClobberMemory();
    }
    PerPopUp(state);
}
BENCHMARK(PopUpsFlyingFloorGlm)->Unit(benchmark::kMicrosecond);

// Dear ImGui drawing the same 200 faded labels each frame at the points the arithmetic gives
// (immediate mode: no objects, no tweens).
void ImGuiFlyingLabels(benchmark::State& state) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1080, 1920);
    io.IniFilename = nullptr;
    ImFont* font = io.Fonts->AddFontFromFileTTF("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 40.0f);
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    PlainFlights flights;
    for (auto _ : state) {
        io.DeltaTime = BenchScene::kFrame;
        ImGui::NewFrame();
        flights.Frame();
        ImDrawList* draw = ImGui::GetForegroundDrawList();
        for (std::size_t i = 0; i < kFlyingPoints; ++i) {
            const glm::vec3& at = flights.screen()[i];
            const ImU32 colour = ImGui::GetColorU32(ImVec4(1.0f, 1.0f, 1.0f, flights.alpha()[i]));
            // ImGui's y grows downwards.
            draw->AddText(font, 40.0f, ImVec2(at.x - 30.0f, 1920.0f - at.y - 20.0f), colour, "+25");
        }
        ImGui::Render();
        benchmark::DoNotOptimize(ImGui::GetDrawData());
    }
    PerPopUp(state);
    ImGui::DestroyContext();
}
BENCHMARK(ImGuiFlyingLabels)->Unit(benchmark::kMicrosecond);

// A warm cycle of the pool: the idle coins pop-up is handed out under its layer and completes, which
// returns it to the pool. Every 64 cycles a frame passes, untimed and uncounted, so that the world's
// lists are compacted as in a game.
void PopUpSpawnAndReturn(benchmark::State& state) {
    BenchScene scene;
    // The first spawn makes the copy; a few cycles and frames size the lists involved.
    for (int i = 0; i < 8; ++i) {
        scene.popUps.SpawnUnderMenu<TextPopUpView>()->Complete();
        scene.world.Step(BenchScene::kFrame);
    }
    std::size_t allocations = 0;
    int cycles = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::count();
        TextPopUpView* view = scene.popUps.SpawnUnderMenu<TextPopUpView>();
        view->Complete();
        allocations += AllocationCounter::count() - before;
        benchmark::DoNotOptimize(view);
        if (++cycles % 64 == 0) {
            state.PauseTiming();
            scene.world.Step(BenchScene::kFrame);
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_cycle"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(PopUpSpawnAndReturn);

} // namespace
