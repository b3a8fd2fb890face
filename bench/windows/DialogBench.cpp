// Opening a dialog window from its loaded template, headless: the window factory instantiates and
// injects the copy (its Construct runs Init and onCreate), the dialog's show sequence starts and the
// first frame draws it. Dear ImGui opening a modal with the same content in one frame is measured in
// the same binary for a ratio: it keeps its windows' state after their first opening, so it measures
// a reopening, while the game makes a new copy of the template each time.
#include "BenchScene.h"
#include "bench/support/AllocationCounter.h"

#include "framework/ui/windows/UIDialogWindow.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/tasks/Task.h"

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <cstddef>
#include <string>

namespace {

using OrvelCore::Game::UI::IUIWindow;
using OrvelCore::Game::UI::UIDialogWindow;
using WindowsBench::BenchScene;

void ReportPerOpen(benchmark::State& state, std::size_t allocations, int frames) {
    const auto opens = static_cast<double>(state.iterations());
    state.counters["allocs_per_open"] = static_cast<double>(allocations) / opens;
    state.counters["frames_per_open"] = static_cast<double>(frames) / opens;
}

// Closes the dialog, untimed: its object goes, and a frame passes so that the next opening finds the
// scene as the first did.
void CloseUntimed(benchmark::State& state, BenchScene& scene, UIDialogWindow* dialog) {
    state.PauseTiming();
    Engine::DestroyImmediate(dialog->sceneObject());
    scene.world.Step(BenchScene::kFrame);
    state.ResumeTiming();
}

// The template form: the copy is made at once; Show, then the frame that activates and draws it.
void DialogOpenFromTemplate(benchmark::State& state) {
    BenchScene scene;
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::count();
        UIDialogWindow* dialog = scene.factory->Create<UIDialogWindow>(scene.dialogTemplate.get());
        dialog->Show(0.0f);
        scene.world.Step(BenchScene::kFrame);
        allocations += AllocationCounter::count() - before;
        benchmark::DoNotOptimize(dialog);
        CloseUntimed(state, scene, dialog);
    }
    ReportPerOpen(state, allocations, static_cast<int>(state.iterations()));
}
BENCHMARK(DialogOpenFromTemplate)->Unit(benchmark::kMicrosecond);

// The form the game calls, by window id: the template is loaded, so the copy is placed on the next
// frame; then Show and the frame that draws it.
void DialogOpenById(benchmark::State& state) {
    BenchScene scene;
    std::size_t allocations = 0;
    int frames = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::count();
        Engine::Task<UIDialogWindow*> request =
            scene.factory->Create<UIDialogWindow>(std::string(BenchScene::kDialogId), false);
        while (!request.isCompleted()) {
            scene.world.Step(BenchScene::kFrame);
            ++frames;
        }
        UIDialogWindow* dialog = request.result();
        dialog->Show(0.0f);
        scene.world.Step(BenchScene::kFrame);
        ++frames;
        allocations += AllocationCounter::count() - before;
        CloseUntimed(state, scene, dialog);
    }
    ReportPerOpen(state, allocations, frames);
}
BENCHMARK(DialogOpenById)->Unit(benchmark::kMicrosecond);

// The whole show sequence on the engine's virtual clock: from the request to the frame that
// completes the show (the panel's 0.5 s scale-in), every frame included.
void DialogOpenThroughShowComplete(benchmark::State& state) {
    BenchScene scene;
    std::size_t allocations = 0;
    int frames = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::count();
        UIDialogWindow* dialog = scene.factory->Create<UIDialogWindow>(scene.dialogTemplate.get());
        bool shown = false;
        dialog->onShowComplete().Once([&shown](IUIWindow*) { shown = true; });
        dialog->Show(0.0f);
        while (!shown) {
            scene.world.Step(BenchScene::kFrame);
            ++frames;
        }
        allocations += AllocationCounter::count() - before;
        CloseUntimed(state, scene, dialog);
    }
    ReportPerOpen(state, allocations, frames);
}
BENCHMARK(DialogOpenThroughShowComplete)->Unit(benchmark::kMicrosecond);

// Dear ImGui: the frame that opens a modal (it dims the screen behind it) holding the same panel, a
// caption, an icon, a body text, a reward icon and label, and a button.
void ImGuiModalOpen(benchmark::State& state) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1080, 1920);
    io.IniFilename = nullptr;
    io.Fonts->AddFontFromFileTTF("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 44.0f);
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);

    auto frame = [&io](bool open, bool close) {
        io.DeltaTime = BenchScene::kFrame;
        ImGui::NewFrame();
        if (open) {
            ImGui::OpenPopup("UpgradeDialog");
        }
        ImGui::SetNextWindowSize(ImVec2(860, 1100));
        ImGui::SetNextWindowPos(ImVec2(540, 960), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
        if (ImGui::BeginPopupModal("UpgradeDialog", nullptr, ImGuiWindowFlags_NoDecoration)) {
            ImDrawList* draw = ImGui::GetWindowDrawList();
            auto icon = [draw](float size, ImU32 colour) {
                const ImVec2 at = ImGui::GetCursorScreenPos();
                draw->AddRectFilled(at, ImVec2(at.x + size, at.y + size), colour);
                ImGui::Dummy(ImVec2(size, size));
            };
            ImGui::TextUnformatted("Upgrade your raft");
            icon(320, IM_COL32(102, 178, 255, 255));
            ImGui::TextWrapped("Collect wood to build two more platforms and a sail.");
            icon(96, IM_COL32(255, 214, 0, 255));
            ImGui::SameLine();
            ImGui::TextUnformatted("+250");
            ImGui::Button("Upgrade", ImVec2(360, 120));
            if (close) {
                ImGui::CloseCurrentPopup();
            }
            ImGui::EndPopup();
        }
        ImGui::Render();
        benchmark::DoNotOptimize(ImGui::GetDrawData());
    };
    for (auto _ : state) {
        frame(true, false);
        state.PauseTiming();
        frame(false, true);
        frame(false, false);
        state.ResumeTiming();
    }
    ImGui::DestroyContext();
}
BENCHMARK(ImGuiModalOpen)->Unit(benchmark::kMicrosecond);

} // namespace
