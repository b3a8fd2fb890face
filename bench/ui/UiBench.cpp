/*
 * Times UI frames over one HUD in three states: nothing changed, one label changed, and everything
 * marked dirty, which together show how much work is kept from frame to frame. The same HUD serves
 * a raycast, a separate case rasterises new glyphs, and a last one draws a like HUD with Dear
 * ImGui as a yardstick. Each HUD case builds its own Hud before the loop, and the constructor ends
 * with a world step so that the first layout and build are not timed.
 */
#include "platform/engine/app/Screen.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/canvas/UiSystem.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/Text.h"

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <string>
#include <vector>

namespace {

using Engine::SceneObject;
using Engine::Vector2;

// Labels at odd places take entry i % 5, so places 1, 3, 5, 7 and 9 use entries 1, 3, 0, 2 and 4:
// each text once per row.
constexpr const char* kCjkLabels[] = {"深海金币", "木筏升级", "鲨鱼来了", "收集木头", "建造平台"};

// The HUD: ten rows (horizontal groups) of ten images, ten labels (half Latin, half Chinese) and
// five buttons with a label each: 300 UI elements.
struct Hud {
    // Declared first, so the world exists before the constructor creates objects. The lists below
    // hold plain pointers to components of those objects and are good only while the world lives.
    Engine::World world;
    std::vector<UI::Text*> labels;
    std::vector<UI::Graphic*> graphics;
    std::vector<UI::HorizontalLayoutGroup*> rows;

    Hud() {
        Engine::Screen::SetSize(1080, 1920);
        auto* root = SceneObject::Create("Hud");
        root->AddComponent<UI::Canvas>();
        auto* scaler = root->AddComponent<UI::CanvasScaler>();
        scaler->uiScaleMode = UI::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        // Equal to the screen size set above, so the scale is 1 and the sizes below are in pixels.
        scaler->referenceResolution = {1080, 1920};
        root->AddComponent<UI::GraphicRaycaster>();
        for (int r = 0; r < 10; ++r) {
            auto* row = SceneObject::Create("Row", root->transform());
            UI::RectTransform& rowRect = UI::RectOf(*row);
            rowRect.SetSizeDelta({1000, 150});
            // Rows go down from 800 to -730 in steps of 170, which leaves 20 between rows 150
            // high.
            rowRect.SetAnchoredPosition({0, 800.0f - 170.0f * static_cast<float>(r)});
            auto* group = row->AddComponent<UI::HorizontalLayoutGroup>();
            group->spacing = 2;
            rows.push_back(group);
            for (int i = 0; i < 10; ++i) {
                auto* image = SceneObject::Create("Icon", row->transform());
                UI::RectOf(*image).SetSizeDelta({30, 30});
                graphics.push_back(image->AddComponent<UI::Image>());
                auto* label = SceneObject::Create("Label", row->transform());
                UI::RectOf(*label).SetSizeDelta({60, 30});
                auto* text = label->AddComponent<UI::Text>();
                text->SetFontSize(24);
                // Row 3, place 4 reads Coins 3004, so no two Latin labels are alike, while the
                // Chinese ones repeat in every row.
                text->SetText(i % 2 == 0 ? "Coins " + std::to_string(1000 * r + i) : kCjkLabels[i % 5]);
                labels.push_back(text);
                graphics.push_back(text);
            }
            // A button adds two graphics, its image and its caption, but the caption hangs under
            // the button, so a row lays out 25 children and holds 30 graphics.
            for (int b = 0; b < 5; ++b) {
                auto* body = SceneObject::Create("Button", row->transform());
                UI::RectOf(*body).SetSizeDelta({80, 40});
                graphics.push_back(body->AddComponent<UI::Image>());
                body->AddComponent<UI::Button>();
                auto* caption = SceneObject::Create("Caption", body->transform());
                auto* text = caption->AddComponent<UI::Text>();
                UI::RectOf(*caption).SetSizeDelta({80, 40});
                text->SetFontSize(20);
                text->SetText(b % 2 == 0 ? "Buy" : "升级");
                labels.push_back(text);
                graphics.push_back(text);
            }
        }
        world.Step(1.0f / 60.0f);
    }
    UI::UiSystem& ui() { return world.Service<UI::UiSystem>(); }
};

void UiFrameUnchanged(benchmark::State& state) {
    Hud hud;
    for (auto _ : state) {
        // Calls the UI system directly instead of stepping the world, so nothing else of the frame
        // is timed.
        hud.ui().UpdateFrame();
        benchmark::DoNotOptimize(hud.ui().drawList().vertices.data());
    }
    // Taken from the last draw list; the vertices counter has the same name in the ImGui case, so
    // the two can be compared.
    state.counters["vertices"] = static_cast<double>(hud.ui().drawList().vertices.size());
    state.counters["commands"] = static_cast<double>(hud.ui().drawList().commands.size());
}
BENCHMARK(UiFrameUnchanged)->Unit(benchmark::kMicrosecond);

void UiFrameOneLabelChanged(benchmark::State& state) {
    Hud hud;
    int count = 0;
    for (auto _ : state) {
        // The number runs from 0 to 999 and starts over, so each pass after the first brings a
        // text unlike the one before. The first sets Coins 0, which the label already shows.
        // Building the string is timed too.
        hud.labels[0]->SetText("Coins " + std::to_string(count++ % 1000));
        hud.ui().UpdateFrame();
        benchmark::DoNotOptimize(hud.ui().drawList().vertices.data());
    }
}
BENCHMARK(UiFrameOneLabelChanged)->Unit(benchmark::kMicrosecond);

void UiFrameAllDirty(benchmark::State& state) {
    Hud hud;
    for (auto _ : state) {
        // Marking all 300 graphics and ten rows is part of the timed work, together with the frame
        // that rebuilds them.
        for (UI::Graphic* graphic : hud.graphics) {
            graphic->SetVerticesDirty();
        }
        for (UI::HorizontalLayoutGroup* row : hud.rows) {
            row->SetDirty();
        }
        hud.ui().UpdateFrame();
        benchmark::DoNotOptimize(hud.ui().drawList().vertices.data());
    }
}
BENCHMARK(UiFrameAllDirty)->Unit(benchmark::kMicrosecond);

void UiRaycast(benchmark::State& state) {
    Hud hud;
    UI::PointerEventData pointer;
    pointer.position = {540, 960};
    // Kept outside the loop so that its storage can be reused from one raycast to the next.
    std::vector<UI::RaycastResult> hits;
    UI::EventSystem& events = hud.world.Service<UI::EventSystem>();
    for (auto _ : state) {
        events.RaycastAll(pointer, hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(UiRaycast)->Unit(benchmark::kMicrosecond);

// Rasterising one Chinese glyph not seen before, at 32 px, into the atlas.
void UiNewCjkGlyph(benchmark::State& state) {
    Engine::World world;
    UI::Font& font = world.Service<UI::FontService>().defaultFont();
    // The first code point of the CJK Unified Ideographs block. Each pass asks for the next one,
    // so no glyph is asked for twice.
    char32_t next = 0x4E00;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&font.Glyph(next++, 32));
    }
}
// The fixed count bounds the range: 3000 passes go from U+4E00 to U+59B7, still inside the block.
BENCHMARK(UiNewCjkGlyph)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// Dear ImGui drawing the same HUD each frame (immediate mode: it always builds everything).
void ImGuiFrame(benchmark::State& state) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1080, 1920);
    // Keeps ImGui from reading or writing its settings file.
    io.IniFilename = nullptr;
    io.Fonts->AddFontFromFileTTF("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 24.0f, nullptr,
                                 io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Asking for the pixels builds the font atlas, which must be ready before NewFrame. No
    // renderer is attached to do it, and the pixels themselves are not used.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    // Holds the same 100 texts as the Hud's row labels, made ahead of the loop so that formatting
    // them is not timed.
    std::vector<std::string> texts;
    for (int r = 0; r < 10; ++r) {
        for (int i = 0; i < 10; ++i) {
            texts.push_back(i % 2 == 0 ? "Coins " + std::to_string(1000 * r + i) : kCjkLabels[i % 5]);
        }
    }
    std::size_t vertices = 0;
    for (auto _ : state) {
        io.DeltaTime = 1.0f / 60.0f;
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(io.DisplaySize);
        ImGui::Begin("Hud", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
        ImDrawList* draw = ImGui::GetWindowDrawList();
        for (int r = 0; r < 10; ++r) {
            // ImGui derives a widget's identity from its label and the ID stack. Three buttons in
            // each row read Buy, so the row and button numbers are pushed to tell them apart.
            ImGui::PushID(r);
            for (int i = 0; i < 10; ++i) {
                const ImVec2 at = ImGui::GetCursorScreenPos();
                draw->AddRectFilled(at, ImVec2(at.x + 30, at.y + 30), IM_COL32_WHITE);
                // Drawing straight into the draw list does not move the layout cursor, so an empty
                // item of the same size reserves the space.
                ImGui::Dummy(ImVec2(30, 30));
                ImGui::SameLine(0, 2);
                ImGui::TextUnformatted(texts[static_cast<std::size_t>(r * 10 + i)].c_str());
                ImGui::SameLine(0, 2);
            }
            for (int b = 0; b < 5; ++b) {
                ImGui::PushID(b);
                ImGui::Button(b % 2 == 0 ? "Buy" : "升级", ImVec2(80, 40));
                ImGui::PopID();
                ImGui::SameLine(0, 2);
            }
            // Ends the line that the last SameLine left open, so the next row starts below.
            ImGui::NewLine();
            ImGui::PopID();
        }
        ImGui::End();
        ImGui::Render();
        vertices = static_cast<std::size_t>(ImGui::GetDrawData()->TotalVtxCount);
        benchmark::DoNotOptimize(ImGui::GetDrawData());
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    ImGui::DestroyContext();
}
BENCHMARK(ImGuiFrame)->Unit(benchmark::kMicrosecond);

} // namespace
