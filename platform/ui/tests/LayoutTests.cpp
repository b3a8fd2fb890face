/*
 * Checks where layout groups put their children and how big they make them. The tests build small
 * trees of rects on a canvas, set the groups' options and run a frame so that the UI lays them
 * out; two compare sizes and top-left corners with fixed numbers, and one uses RecordingGroup to
 * see the order of the passes. Sizes are written straight into fields, so changing one after the
 * first frame is followed by an explicit rebuild or SetDirty before the results are read.
 */
#include "platform/ui/tests/UiFixture.h"

#include "platform/engine/core/Transform.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/LayoutRebuilder.h"

#include <string>
#include <vector>

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using UI::LayoutElement;
using UI::RectTransform;

class UiLayout : public UiTests::UiFixture {
protected:
    LayoutElement& Element(RectTransform& rect, float width, float height) {
        auto* element = rect.sceneObject()->AddComponent<LayoutElement>();
        element->preferredWidthValue = width;
        element->preferredHeightValue = height;
        return *element;
    }
    // The rect's edges in its parent's space: left, top.
    static Vector2 TopLeft(const RectTransform& rect) {
        // The rect is relative to the object's own position and y points up, so the top is y plus
        // height. A 100 x 20 rect reaching from (-50, -10), placed at (0, 22.5), gives (-50,
        // 32.5).
        const UI::Rect own = rect.rect();
        const auto& local = rect.transform()->localPosition();
        return {local.x + own.x, local.y + own.y + own.height};
    }
};

// A group that notes its passes and whether the UI says it is laying out.
class RecordingGroup final : public UI::LayoutGroup {
public:
    std::vector<std::string> calls;
    void CalculateLayoutInputHorizontal() override {
        // The base pass runs first, so the count noted below is of the children the group has
        // settled on for this pass. The other overrides skip the base and only take notes, so this
        // group places nothing.
        LayoutGroup::CalculateLayoutInputHorizontal();
        calls.push_back("inputX " + std::to_string(rectChildren().size()));
    }
    void CalculateLayoutInputVertical() override { calls.push_back("inputY"); }
    void SetLayoutHorizontal() override {
        calls.push_back(UI::Canvas::IsRebuildingLayout() ? "setX while rebuilding" : "setX");
    }
    void SetLayoutVertical() override { calls.push_back("setY"); }
};

TEST_F(UiLayout, NestedGroupsWithAFitterSizeToTheirContent) {
    UI::Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect("Panel", *canvas.sceneObject());
    auto* column = panel.sceneObject()->AddComponent<UI::VerticalLayoutGroup>();
    column->padding = {10, 10, 10, 10};
    column->spacing = 5;
    column->childControlWidth = column->childControlHeight = true;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    auto* fitter = panel.sceneObject()->AddComponent<UI::ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = UI::ContentSizeFitter::FitMode::PreferredSize;

    RectTransform& first = MakeRect("First", *panel.sceneObject());
    LayoutElement& firstSize = Element(first, 100, 20);
    RectTransform& row = MakeRect("Row", *panel.sceneObject());
    auto* across = row.sceneObject()->AddComponent<UI::HorizontalLayoutGroup>();
    across->spacing = 2;
    across->childControlWidth = across->childControlHeight = true;
    across->childForceExpandWidth = across->childForceExpandHeight = false;
    RectTransform& left = MakeRect("Left", *row.sceneObject());
    Element(left, 30, 40);
    RectTransform& right = MakeRect("Right", *row.sceneObject());
    Element(right, 30, 40);
    RectTransform& hidden = MakeRect("Hidden", *panel.sceneObject());
    Element(hidden, 100, 30);
    hidden.sceneObject()->SetActive(false);

    Frame();
    // The row needs 30 + 2 + 30 = 62 by 40. The column takes the wider child, 100, plus padding of
    // 20, which gives 120; its height is 10 + 20 + 5 + 40 + 10 = 85, with the inactive child left
    // out. First's top is half of 85 less the padding, 32.5, and the row starts 20 + 5 lower, at
    // 7.5.
    EXPECT_FLOAT_EQ(120.0f, panel.width());
    EXPECT_FLOAT_EQ(85.0f, panel.height());
    EXPECT_EQ(Vector2(-50.0f, 32.5f), TopLeft(first));
    EXPECT_EQ(Vector2(100.0f, 20.0f), first.rect().size());
    EXPECT_EQ(Vector2(62.0f, 40.0f), row.rect().size());
    EXPECT_EQ(Vector2(-50.0f, 7.5f), TopLeft(row));
    EXPECT_EQ(Vector2(-31.0f, 20.0f), TopLeft(left));
    EXPECT_EQ(Vector2(1.0f, 20.0f), TopLeft(right));

    // A child coming back is noticed by its group.
    hidden.sceneObject()->SetActive(true);
    Frame();
    // The returning child adds its height of 30 and one more spacing of 5 to the 85.
    EXPECT_FLOAT_EQ(120.0f, panel.height());

    // An immediate rebuild lays out at once, without a frame.
    firstSize.preferredHeightValue = 50;
    UI::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // First grew from 20 to 50, so the panel gains 30. The flag checked next must be down again
    // once the rebuild has returned.
    EXPECT_FLOAT_EQ(150.0f, panel.height());
    EXPECT_FALSE(UI::Canvas::IsRebuildingLayout());

    // Nothing changed: nothing is dirty.
    Frame();
    EXPECT_EQ(0u, ui().layout().dirtyCount());
}

TEST_F(UiLayout, FlexibleChildrenShareTheSpareRoomAndAlignmentPlacesTheRest) {
    UI::Canvas& canvas = MakeCanvas();
    RectTransform& bar = MakeRect("Bar", *canvas.sceneObject(), {300, 50});
    auto* row = bar.sceneObject()->AddComponent<UI::HorizontalLayoutGroup>();
    row->childControlWidth = true;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    row->childAlignment = UI::TextAnchor::MiddleCenter;
    RectTransform& fixed = MakeRect("Fixed", *bar.sceneObject(), {50, 20});
    Element(fixed, 100, -1);
    RectTransform& grow = MakeRect("Grow", *bar.sceneObject(), {50, 20});
    Element(grow, 50, -1).flexibleWidthValue = 1;
    RectTransform& ignored = MakeRect("Ignored", *bar.sceneObject(), {10, 10});
    ignored.sceneObject()->AddComponent<LayoutElement>()->ignore = true;
    Frame();
    // The preferred widths take 100 + 50 of the bar's 300. The spare 150 all goes to Grow, the one
    // child with a flexible width, making it 200; the ignored rect neither takes room nor moves.
    EXPECT_FLOAT_EQ(100.0f, fixed.width());
    EXPECT_FLOAT_EQ(200.0f, grow.width());
    // Heights are the children's own, centred in the bar.
    EXPECT_EQ(Vector2(-150.0f, 10.0f), TopLeft(fixed));
    EXPECT_EQ(Vector2(-50.0f, 10.0f), TopLeft(grow));
    EXPECT_EQ(Vector2(-5.0f, 5.0f), TopLeft(ignored));

    // Without flexible children the content is aligned in the spare room.
    grow.sceneObject()->GetComponent<LayoutElement>()->flexibleWidthValue = -1;
    row->SetDirty();
    Frame();
    // The content is now 100 + 50 = 150 wide, leaving 75 on either side: Fixed starts at -150 + 75
    // = -75 and Grow 100 further on, at 25.
    EXPECT_EQ(Vector2(-75.0f, 10.0f), TopLeft(fixed));
    EXPECT_EQ(Vector2(25.0f, 10.0f), TopLeft(grow));
}

TEST_F(UiLayout, AGroupRunsItsFourPassesInOrderOverItsLaidOutChildren) {
    UI::Canvas& canvas = MakeCanvas();
    RectTransform& holder = MakeRect("Holder", *canvas.sceneObject());
    auto* group = holder.sceneObject()->AddComponent<RecordingGroup>();
    MakeRect("A", *holder.sceneObject());
    MakeRect("B", *holder.sceneObject()).sceneObject()->SetActive(false);
    Frame();
    // Widths are set before heights are asked for, so a height may depend on the width given. The
    // count is 1 because B is inactive.
    EXPECT_EQ((std::vector<std::string>{"inputX 1", "setX while rebuilding", "inputY", "setY"}),
              group->calls);
    group->calls.clear();
    Frame();
    // A frame with nothing dirty must not run the passes again.
    EXPECT_TRUE(group->calls.empty());
}

} // namespace
