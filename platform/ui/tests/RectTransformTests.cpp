/*
 * Pins down the arithmetic that turns anchors, pivot, anchored position and size delta into a
 * rect, and back again through offsets and local positions. The tests place children under a 400 x
 * 200 parent and read corners and properties straight after each setter, with no frame stepped in
 * between. They also cover parents that resize or scale, and values that are not finite.
 */
#include "platform/ui/tests/UiFixture.h"

#include "platform/engine/core/Transform.h"
#include "platform/log/Log.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using UI::RectOf;
using UI::RectTransform;

class UiRectTransform : public UiTests::UiFixture {
protected:
    // A 400 x 200 parent with its pivot at its centre.
    RectTransform& Parent() {
        // Made without a parent object, so its local space is world space until a test moves or
        // scales it.
        auto* object = SceneObject::Create("Parent");
        RectTransform& rect = RectOf(*object);
        rect.SetSizeDelta({400, 200});
        return rect;
    }
};

// The expected value comes first, and each component may differ by a thousandth to absorb float
// rounding.
void ExpectVec(Vector2 expected, Vector2 actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-3f);
    EXPECT_NEAR(expected.y, actual.y, 1e-3f);
}

TEST_F(UiRectTransform, AnchorsPivotsAndSizeDeltaPlaceTheRectInItsParent) {
    struct Case {
        const char* what;
        // Anchors are fractions of the parent's rect, from (0, 0) at the lower left to (1, 1) at
        // the upper right. The size delta is added to the span between the anchors, and the
        // anchored position is the pivot's distance from its anchor point.
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        // The rect in the parent's space (parent rect from (-200, -100) to (200, 100)).
        Vector2 min, max;
        // Distances from the lower-left anchor to the rect's lower-left corner, and from the
        // upper-right anchor to its upper-right corner.
        Vector2 offsetMin, offsetMax;
    };
    // Take the lower-left case: the anchor is at (-200, -100), so the pivot lands on (-190, -80)
    // and the 100 x 50 rect ends at (-90, -30). In the inset case the anchors span 400 x 200, so a
    // delta of (-20, -40) leaves 380 x 160 around the centre.
    const std::vector<Case> cases{
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {-50, -25},
         {50, 25},
         {-50, -25},
         {50, 25}},
        {"lower-left corner, pivot lower left",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {100, 50},
         {-190, -80},
         {-90, -30},
         {10, 20},
         {110, 70}},
        {"upper-right corner, pivot upper right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {50, 50},
         {140, 40},
         {190, 90},
         {-60, -60},
         {-10, -10}},
        {"stretched, inset by size delta",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {-190, -80},
         {190, 80},
         {10, 20},
         {-10, -20}},
        {"stretched horizontally, at the top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 0},
         {0, 30},
         {-200, 70},
         {200, 100},
         {0, -30},
         {0, 0}},
    };
    RectTransform& parent = Parent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* object = SceneObject::Create("Child", parent.transform());
        RectTransform& rect = RectOf(*object);
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchoredPosition);
        // The parent is unscaled and its pivot sits at the origin, so world corners can be
        // compared with the table's parent-space values. They run lower left, upper left, upper
        // right, lower right.
        const auto corners = rect.GetWorldCorners();
        ExpectVec(c.min, {corners[0].x, corners[0].y});
        ExpectVec({c.min.x, c.max.y}, {corners[1].x, corners[1].y});
        ExpectVec(c.max, {corners[2].x, corners[2].y});
        ExpectVec({c.max.x, c.min.y}, {corners[3].x, corners[3].y});
        ExpectVec(c.offsetMin, rect.offsetMin());
        ExpectVec(c.offsetMax, rect.offsetMax());
        EXPECT_NEAR(c.max.x - c.min.x, rect.width(), 1e-3f);
        EXPECT_NEAR(c.max.y - c.min.y, rect.height(), 1e-3f);
        ExpectVec(c.anchoredPosition, rect.anchoredPosition());
    }
}

TEST_F(UiRectTransform, OffsetsMoveOneCornerAndKeepTheOther) {
    RectTransform& parent = Parent();
    RectTransform& rect = MakeRect("Child", *parent.sceneObject(), {100, 100});
    // The child starts with offsets of (-50, -50) and (50, 50). Moving the right edge to 80 while
    // the left stays makes the width 80 + 50 = 130.
    rect.SetOffsetMax({80, 50});
    ExpectVec({-50, -50}, rect.offsetMin());
    ExpectVec({80, 50}, rect.offsetMax());
    ExpectVec({130, 100}, rect.sizeDelta());
    rect.SetOffsetMin({0, 0});
    ExpectVec({0, 0}, rect.offsetMin());
    ExpectVec({80, 50}, rect.offsetMax());
    // The rect now runs from (0, 0) to (80, 50), and its central pivot is at the middle of that.
    ExpectVec({40, 25}, rect.anchoredPosition());
}

TEST_F(UiRectTransform, ChildrenFollowTheirParentsRectAndMovesThroughTheTransform) {
    RectTransform& parent = Parent();
    RectTransform& child = MakeRect("Child", *parent.sceneObject());
    child.SetAnchors({1, 1}, {1, 1});
    child.SetAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(200.0f, child.transform()->localPosition().x);
    parent.SetSizeDelta({600, 200});
    // The child hangs on the parent's upper-right corner, so widening the parent from 400 to 600
    // moves that corner, and the child, from 200 to 300.
    EXPECT_FLOAT_EQ(300.0f, child.transform()->localPosition().x);

    // Moving the transform itself moves the anchored position with it.
    child.transform()->SetLocalPosition({310, 100, 0});
    // The anchor is at (300, 100), so a local position of (310, 100) leaves an offset of (10, 0).
    ExpectVec({10, 0}, child.anchoredPosition());
    parent.SetSizeDelta({400, 200});
    // That offset survives the resize: the corner returns to 200, plus 10.
    EXPECT_FLOAT_EQ(210.0f, child.transform()->localPosition().x);

    child.SetAnchoredPositionX(-5);
    ExpectVec({-5, 0}, child.anchoredPosition());
    child.SetAnchoredPositionY(7);
    ExpectVec({-5, 7}, child.anchoredPosition());
}

TEST_F(UiRectTransform, NonFiniteValuesAreRefused) {
    RectTransform& rect = Parent();
    std::vector<std::string> errors;
    Log::ScopedSink sink([&](const Log::Entry& entry) { errors.push_back(entry.message); });
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One bad component refuses the whole value: the finite height of 1 is not taken either, as
    // the unchanged size below shows.
    rect.SetSizeDelta({nan, 1});
    rect.SetAnchoredPosition({INFINITY, 0});
    rect.SetPivot({nan, nan});
    rect.SetAnchors({0, 0}, {nan, 1});
    ExpectVec({400, 200}, rect.sizeDelta());
    ExpectVec({0, 0}, rect.anchoredPosition());
    ExpectVec({0.5f, 0.5f}, rect.pivot());
    // One error for each refused call, and the text names the object so that it can be found.
    EXPECT_EQ(4u, errors.size());
    EXPECT_NE(std::string::npos, errors.front().find("Parent"));
}

TEST_F(UiRectTransform, ScaledParentsScaleTheWorldCorners) {
    RectTransform& parent = Parent();
    parent.transform()->SetLocalScale({2, 2, 1});
    parent.transform()->SetLocalPosition({100, 0, 0});
    RectTransform& child = MakeRect("Child", *parent.sceneObject(), {10, 10}, {5, 0});
    const auto corners = child.GetWorldCorners();
    // The child's pivot is at 100 + 2 * 5 = 110, and its half size of 5 doubles to 10, giving 100
    // to 120 across and -10 to 10 up.
    ExpectVec({100, -10}, {corners[0].x, corners[0].y});
    ExpectVec({120, 10}, {corners[2].x, corners[2].y});
    child.SetWorldPosition({0, 0, 0});
    // World positions go back through the parent's transform: (0 - 100) / 2 = -50.
    ExpectVec({-50, 0}, child.anchoredPosition());
}

} // namespace
