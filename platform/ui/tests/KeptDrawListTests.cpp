/*
 * Checks that the draw list the UI carries over between frames equals one built from scratch. The
 * fixture sets up a scene, and a table of changes is applied to it one at a time; after a frame,
 * the kept list is compared with what FreshDrawList gets from a second UiSystem over the same
 * canvases. Vertices, indices and commands are compared in order, so geometry that is right but
 * sits in the wrong place fails too. The changes build on each other, so an entry can't be moved
 * or dropped without looking at those after it.
 */
#include "platform/ui/tests/UiFixture.h"

#include "platform/engine/core/Transform.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RectMask2D.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/text/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::SceneObject;
using UI::DrawCommand;
using UI::DrawList;
using UI::Graphic;
using UI::Image;
using UI::Text;

// A canvas with a row of eight images and labels laid out by a group (enough labels that changing
// them all makes the list again from the first), a faded panel, a masked panel and
// a nested canvas sorting on its own.
class UiKeptDrawList : public UiTests::UiFixture {
protected:
    // The test picks graphics by index, so the order of creation matters. Images and labels 0 to 7
    // alternate in the row, icon before label; image 8 and label 8 are in the panel, image 9 is
    // the masked one and label 9 is the popup's message.
    UiKeptDrawList() {
        canvas = &MakeCanvas("Hud");
        SceneObject& hud = *canvas->sceneObject();
        row = MakeRect("Row", hud, {700, 60}, {0, 200}).sceneObject();
        row->AddComponent<UI::HorizontalLayoutGroup>()->spacing = 4;
        for (int i = 0; i < 8; ++i) {
            images.push_back(MakeRect("Icon", *row, {40, 40}).sceneObject()->AddComponent<Image>());
            labels.push_back(MakeRect("Label", *row, {90, 40}).sceneObject()->AddComponent<Text>());
            labels.back()->SetText("Coins " + std::to_string(i));
        }
        panel = MakeRect("Panel", hud, {300, 200}, {-200, -100}).sceneObject();
        group = panel->AddComponent<UI::CanvasGroup>();
        images.push_back(MakeRect("Back", *panel, {280, 180}).sceneObject()->AddComponent<Image>());
        labels.push_back(MakeRect("Title", *panel, {200, 40}).sceneObject()->AddComponent<Text>());
        labels.back()->SetText("深海金币");
        SceneObject& masked = *MakeRect("Masked", hud, {100, 100}, {200, -100}).sceneObject();
        masked.AddComponent<UI::RectMask2D>();
        // At 160 wide this is 60 wider than its mask, while its height of 60 fits inside the
        // mask's 100, so clipping has something to cut.
        images.push_back(MakeRect("Clipped", masked, {160, 60}).sceneObject()->AddComponent<Image>());
        popup = MakeRect("Popup", hud, {200, 100}, {0, -250}).sceneObject()->AddComponent<UI::Canvas>();
        popup->overrideSorting = true;
        // Starts at -1 so that the later change to 5 moves the popup's commands to another place
        // in the list.
        popup->sortingOrder = -1;
        labels.push_back(
            MakeRect("Message", *popup->sceneObject(), {180, 40}).sceneObject()->AddComponent<Text>());
        labels.back()->SetText("Buy");
        Frame();
    }

    void MakeImage(UI::Canvas& on) {
        MakeRect("Image", *on.sceneObject(), {50, 50}).sceneObject()->AddComponent<Image>();
    }
    // The draw list a UI system that never saw these canvases makes of them, every graphic's draw
    // data made again.
    DrawList FreshDrawList() {
        UI::UiSystem fresh(world);
        for (UI::Canvas* each : ui().canvases()) {
            fresh.Register(*each);
            for (Graphic* graphic : each->sceneObject()->GetComponentsInChildren<Graphic>(true)) {
                // The cached draw data sits on the graphics, which both UI systems share. Without
                // this the fresh build could take over stale data from the kept one and agree with
                // it wrongly. The kept list has to be built before this runs, which is why the
                // test calls Frame first.
                graphic->drawCache().valid = false;
            }
        }
        fresh.BuildDrawList();
        return fresh.drawList();
    }

    UI::Canvas* canvas = nullptr;
    SceneObject* row = nullptr;
    SceneObject* panel = nullptr;
    UI::CanvasGroup* group = nullptr;
    UI::Canvas* popup = nullptr;
    std::vector<Image*> images;
    std::vector<Text*> labels;
};

// The index range is part of the comparison, so two commands that look the same but draw from
// different places in the index list do not match.
bool SameCommand(const DrawCommand& a, const DrawCommand& b) {
    return a.texture == b.texture && a.material == b.material && a.clipped == b.clipped && a.clip == b.clip &&
           a.camera == b.camera && a.canvas == b.canvas && a.firstIndex == b.firstIndex &&
           a.indexCount == b.indexCount && a.mode == b.mode && a.shape == b.shape;
}

// The sizes are checked first because the loops index both lists by the fresh one's length. A
// failed ASSERT leaves this function only, so the test goes on to the next change, and the trace
// there tells which change failed.
void ExpectSameDrawList(const DrawList& kept, const DrawList& fresh) {
    ASSERT_EQ(fresh.vertices.size(), kept.vertices.size());
    ASSERT_EQ(fresh.indices.size(), kept.indices.size());
    ASSERT_EQ(fresh.commands.size(), kept.commands.size());
    for (std::size_t v = 0; v < fresh.vertices.size(); ++v) {
        ASSERT_EQ(fresh.vertices[v].position, kept.vertices[v].position) << "vertex " << v;
        ASSERT_EQ(fresh.vertices[v].uv, kept.vertices[v].uv) << "vertex " << v;
        ASSERT_EQ(fresh.vertices[v].color, kept.vertices[v].color) << "vertex " << v;
    }
    ASSERT_EQ(fresh.indices, kept.indices);
    for (std::size_t c = 0; c < fresh.commands.size(); ++c) {
        ASSERT_TRUE(SameCommand(fresh.commands[c], kept.commands[c])) << "command " << c;
    }
}

// Each change in turn, on what the ones before left: the list the UI keeps and patches from frame
// to frame is the one it would make from nothing.
TEST_F(UiKeptDrawList, MatchesAFreshBuildAfterEachChange) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    SceneObject* added = nullptr;
    // The entries rely on the state left by earlier ones: "a graphic destroyed" needs the object
    // that "a graphic added" stored, and the re-parented icon joins a panel whose alpha is already
    // 0.25. Label 0 goes from "Coins 0" to "Coins 7", both seven characters, before it grows to
    // ten. Label 3 is not switched on again, so the later comparisons run with an inactive label
    // in the row.
    const Change changes[] = {
        {"nothing", [] {}},
        {"a parent moved",
         [&] {
             row->transform()->SetLocalPosition({20, 180, 0});
         }},
        {"a label's text, as long", [&] { labels[0]->SetText("Coins 7"); }},
        {"a label's text, longer", [&] { labels[0]->SetText("Coins 1234"); }},
        {"a label's text, shorter", [&] { labels[2]->SetText("C"); }},
        {"a label emptied", [&] { labels[1]->SetText(""); }},
        {"the label filled again", [&] { labels[1]->SetText("Wood 12"); }},
        {"every label longer",
         [&] {
             for (Text* label : labels) {
                 label->SetText(label->text() + " and more");
             }
         }},
        {"a colour", [&] { images[1]->SetColor(Engine::Color(1, 0, 0, 1)); }},
        {"a tint", [&] { images[2]->SetTint(Engine::Color(0, 1, 0, 0.5f)); }},
        {"a graphic disabled", [&] { images[0]->SetEnabled(false); }},
        {"the graphic enabled", [&] { images[0]->SetEnabled(true); }},
        {"an object switched off", [&] { labels[3]->sceneObject()->SetActive(false); }},
        {"a group's alpha", [&] { group->alpha = 0.25f; }},
        {"a child re-parented", [&] { images[3]->transform()->SetParent(panel->transform(), false); }},
        {"children reordered", [&] { images[1]->transform()->SetAsFirstSibling(); }},
        {"a size changed",
         [&] {
             UI::RectOf(*panel).SetSizeDelta({320, 220});
         }},
        {"a graphic added",
         [&] {
             added = MakeRect("Added", *row, {30, 30}).sceneObject();
             added->AddComponent<Image>();
         }},
        {"a graphic destroyed", [&] { Engine::DestroyImmediate(added); }},
        {"the nested canvas sorted after", [&] { popup->sortingOrder = 5; }},
        {"the nested canvas off", [&] { popup->SetEnabled(false); }},
        {"the nested canvas on", [&] { popup->SetEnabled(true); }},
        {"the canvas off", [&] { canvas->SetEnabled(false); }},
        {"the canvas on", [&] { canvas->SetEnabled(true); }},
        {"a second canvas", [&] { MakeImage(MakeCanvas("Top", 3)); }},
    };
    // Each change is compared twice: after the frame that has to pick it up, and after a frame in
    // which nothing changed, when the list should simply hold. The "nothing" entry does the same
    // for the untouched scene.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        Frame();
        ExpectSameDrawList(ui().drawList(), FreshDrawList());
        // And once more, as kept.
        Frame();
        ExpectSameDrawList(ui().drawList(), FreshDrawList());
    }
}

} // namespace
