/*
 * Checks components that lay out the children of an object, either on given points or by the size
 * of each child's box, and collectors that produce lists of points. The fixture supplies a root
 * that carries the tested component, helpers that add children to it, and a sink that gathers
 * logged errors. Some tests let Validate move the children and read their transforms. Others ask
 * the arranger for the computed positions and compare those.
 */
#include "foundation/arrangers/BoundsMbChildrenArranger.h"
#include "foundation/arrangers/PointsCollector.h"
#include "foundation/arrangers/PredefinedChildrenArranger.h"
#include "foundation/bounds/BoundsMB.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;
using OrvelCore::Game::Misc::BoundsMB;
using OrvelCore::Game::Misc::ChildrenArranger;
using Overreach = OrvelCore::Game::Misc::ChildrenArranger::OverreachArrange;

class ArrangerTest : public ::testing::Test {
protected:
    // Member order matters: the world exists before root is created in it, and errors is built
    // before the sink that writes into it and destroyed after it.
    Engine::World world;
    SceneObject* root = SceneObject::Create("Arranger");
    std::vector<std::string> errors;
    Log::ScopedSink sink{[this](const Log::Entry& entry) {
        if (entry.level == Log::Level::Error) {
            // Copies the text into an owned string, so the checks can read it after the log call
            // has returned.
            errors.emplace_back(entry.message);
        }
    }};

    Transform* Child(const std::string& name, Transform* parent = nullptr) {
        // Without a parent the child goes directly under root, where the arranger looks for
        // children to place.
        return SceneObject::Create(name, parent != nullptr ? parent : root->transform())->transform();
    }
    // A child with a box of the given size standing on its origin's centre.
    Transform* Box(const Vector3& size = Vector3(1.0f), const Vector3& center = Vector3(0.0f)) {
        Transform* child = Child("Box");
        auto* bounds = child->sceneObject()->AddComponent<BoundsMB>();
        bounds->SetSize(size);
        bounds->SetCenter(center);
        return child;
    }
};

struct PredefinedCase {
    const char* name;
    Overreach mode;
    int children;
    // Needs at least as many entries as there are children, since the test indexes it without a
    // check.
    std::vector<int> points; // the point each child ends on, -1 for reset
    // The value the arranger's overreachLoop must have after the layout. With FromStart and three
    // points, five children give 1, while exactly three still give 0.
    int overreachLoop;
};

class PredefinedLayout : public ArrangerTest, public ::testing::WithParamInterface<PredefinedCase> {};

TEST_P(PredefinedLayout, PlacesChildrenOnThePointsByTheOverreachMode) {
    const PredefinedCase& c = GetParam();
    auto* arranger = root->AddComponent<OrvelCore::Game::Misc::PredefinedChildrenArranger>();
    std::vector<Transform*> points;
    for (int i = 0; i < 3; ++i) {
        // The points are children of root too, so the arranger must leave them out; the count
        // check below would otherwise be three too high.
        points.push_back(Child("Point"));
        // Points stand at x 1, 2 and 3 with yaws of 10, 20 and 30. None is at zero, so a placed
        // child cannot be mistaken for a reset one.
        points.back()->SetLocalPosition({static_cast<float>(i + 1), 0, 0});
        points.back()->SetLocalEulerAngles({0, static_cast<float>(10 * (i + 1)), 0});
    }
    arranger->SetPoints(points);
    arranger->SetOverreachArrange(c.mode);
    arranger->SetApplyAngles(true);
    std::vector<Transform*> children;
    for (int i = 0; i < c.children; ++i) {
        children.push_back(Child("Item"));
        // Starts away from every point and from the reset pose, so a child the arranger forgot
        // fails the checks.
        children.back()->SetLocalPosition({9, 9, 9});
        children.back()->SetLocalScale(Vector3(2.0f));
    }
    arranger->Validate();

    ASSERT_EQ(arranger->count(), c.children);
    // Stays at the number of points, 3, however many children there are.
    EXPECT_EQ(arranger->overreachAmount(), 3);
    for (int i = 0; i < c.children; ++i) {
        const int point = c.points[static_cast<std::size_t>(i)];
        const Transform& child = *children[static_cast<std::size_t>(i)];
        // A reset child goes back to position zero and scale one, which undoes both values set
        // above.
        if (point < 0) {
            EXPECT_EQ(child.localPosition(), Vector3(0.0f)) << i;
            EXPECT_EQ(child.localScale(), Vector3(1.0f)) << i;
        } else {
            EXPECT_EQ(child.localPosition(), Vector3(static_cast<float>(point + 1), 0, 0)) << i;
            EXPECT_NEAR(child.localEulerAngles().y, 10.0f * static_cast<float>(point + 1), 1e-3f) << i;
        }
    }
    EXPECT_EQ(arranger->overreachLoop, c.overreachLoop);
    EXPECT_TRUE(errors.empty());
}

// With three points, the fifth child has index 4. FromStart wraps it to 4 % 3 = 1, ToTheEnd holds
// it on the last index, 2, and None has no point for it and resets it.
INSTANTIATE_TEST_SUITE_P(
    Modes, PredefinedLayout,
    ::testing::Values(PredefinedCase{"NoneResetsTheSurplus", Overreach::None, 5, {0, 1, 2, -1, -1}, 0},
                      PredefinedCase{"FromStartWraps", Overreach::FromStart, 5, {0, 1, 2, 0, 1}, 1},
                      PredefinedCase{"FromStartOneFullLayer", Overreach::FromStart, 3, {0, 1, 2}, 0},
                      PredefinedCase{"FromStartEmpty", Overreach::FromStart, 0, {}, 0},
                      PredefinedCase{
                          "ToTheEndSharesTheLastPoint", Overreach::ToTheEnd, 5, {0, 1, 2, 2, 2}, 1},
                      PredefinedCase{"ToTheEndTwoChildren", Overreach::ToTheEnd, 2, {0, 1}, 2},
                      PredefinedCase{"ToTheEndWithoutChildren", Overreach::ToTheEnd, 0, {}, 0}),
    [](const ::testing::TestParamInfo<PredefinedCase>& param) { return std::string(param.param.name); });

TEST_F(ArrangerTest, PredefinedWithoutPointsNamesItselfAndResetsTheChildren) {
    for (Overreach mode : {Overreach::FromStart, Overreach::ToTheEnd}) {
        errors.clear();
        auto* arranger = root->AddComponent<OrvelCore::Game::Misc::PredefinedChildrenArranger>();
        arranger->SetOverreachArrange(mode);
        // The second pass adds another arranger to the same root and reuses the child of the first
        // pass, so there is one child in both passes.
        Transform* child =
            root->transform()->childCount() > 0 ? root->transform()->GetChild(0) : Child("Item");
        child->SetLocalPosition({4, 4, 4});
        arranger->Validate();
        EXPECT_EQ(child->localPosition(), Vector3(0.0f));
        ASSERT_EQ(errors.size(), 1u);
        // Root was created with the name Arranger, so the message has to contain that text.
        EXPECT_NE(errors[0].find("Arranger"), std::string::npos) << errors[0];
        // There are zero points to divide by here. INT_MIN is what casting an infinite or NaN
        // quotient to int commonly gives on x86.
        EXPECT_NE(arranger->overreachLoop, INT_MIN);
    }
}

TEST_F(ArrangerTest, ContainerChildrenAreArrangedWithoutSkippingAndOwnPointsAreSkipped) {
    auto* arranger = root->AddComponent<OrvelCore::Game::Misc::PredefinedChildrenArranger>();
    Transform* point = Child("Point");
    point->SetLocalPosition({0, 1, 0});
    arranger->SetPoints({point});
    // Comes second among root's children, yet it must take the first point: a skipped sibling must
    // not use up a place.
    Transform* item = Child("Item");
    arranger->Validate();
    EXPECT_EQ(arranger->count(), 1);
    EXPECT_TRUE(arranger->Contains(item));
    EXPECT_FALSE(arranger->Contains(point));
    EXPECT_EQ(item->localPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(point->localPosition(), Vector3(0, 1, 0));
}

struct BoundsLayoutCase {
    const char* name;
    int boxes;
    std::vector<Vector3> expected;
};

class GridLayout : public ArrangerTest, public ::testing::WithParamInterface<BoundsLayoutCase> {};

TEST_P(GridLayout, FillsColumnsThenRowsThenLayers) {
    auto* arranger = root->AddComponent<OrvelCore::Game::Misc::GridBoundsMbChildrenArranger>();
    // Box i goes to column i % 2 along X, row (i / 2) % 2 along Z and layer i / 4 along Y. Box 4
    // therefore starts the second layer at (0, 1.5, 0), where 1.5 is one full box plus half of its
    // own height.
    arranger->SetGrid(2, 2);
    for (int i = 0; i < GetParam().boxes; ++i) {
        Box();
    }
    // Asked for without a Validate before it, so the call has to gather the boxes and compute the
    // layout by itself.
    const std::vector<Vector3>& positions = arranger->GetChildrenPositions();
    EXPECT_EQ(positions, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cubes, GridLayout,
    ::testing::Values(
        BoundsLayoutCase{"OneLayer", 4, {{0, 0.5f, 0}, {1, 0.5f, 0}, {0, 0.5f, 1}, {1, 0.5f, 1}}},
        BoundsLayoutCase{
            "SecondLayer", 5, {{0, 0.5f, 0}, {1, 0.5f, 0}, {0, 0.5f, 1}, {1, 0.5f, 1}, {0, 1.5f, 0}}},
        BoundsLayoutCase{"Empty", 0, {}}),
    [](const ::testing::TestParamInfo<BoundsLayoutCase>& param) { return std::string(param.param.name); });

TEST_F(ArrangerTest, StacksGrowUpThenAlongXThenAlongZ) {
    auto* arranger = root->AddComponent<OrvelCore::Game::Misc::RowsUpBoundsMbChildrenArranger>();
    // The height is filled first here: box i is at level i % 2, stack (i / 2) % 2 along X and row
    // i / 4 along Z. Box 4 opens the second row at (0, 0.5, 1).
    arranger->SetStacks(2, 2);
    for (int i = 0; i < 5; ++i) {
        Box();
    }
    EXPECT_EQ(arranger->GetChildrenPositions(),
              (std::vector<Vector3>{{0, 0.5f, 0}, {0, 1.5f, 0}, {1, 0.5f, 0}, {1, 1.5f, 0}, {0, 0.5f, 1}}));

    // Centred on X over the two stacks of the first row.
    arranger->SetAlignCenterX(true);
    const std::vector<Vector3>& centred = arranger->GetChildrenPositions();
    // The two stacks stood at x 0 and 1, so centring moves both by half a unit. Boxes 0 and 2 are
    // the lowest of each stack.
    EXPECT_FLOAT_EQ(centred[0].x, -0.5f);
    EXPECT_FLOAT_EQ(centred[2].x, 0.5f);
}

TEST_F(ArrangerTest, StacksSetEachBoxOnItsBottomWhateverItsCentre) {
    auto* arranger = root->AddComponent<OrvelCore::Game::Misc::RowsUpBoundsMbChildrenArranger>();
    arranger->SetStart({0, 1, 0});
    arranger->SetGap({0, 0.1f, 0});
    // Two high with its centre one above the origin, so its bottom is at its origin and it stands
    // exactly at the start height of 1.
    Box({1, 2, 1}, {0, 1, 0});
    Box({1, 1, 1});
    const std::vector<Vector3>& positions = arranger->GetChildrenPositions();
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_FLOAT_EQ(positions[0].y, 1.0f);
    // Start height, the first box's height, the gap, then half of the second box, whose origin is
    // at its middle: 3.6 in all.
    EXPECT_FLOAT_EQ(positions[1].y, 1.0f + 2.0f + 0.1f + 0.5f);
}

TEST_F(ArrangerTest, StraightLayoutBeginsEachBoxWhereTheLastEnded) {
    auto* arranger = root->AddComponent<OrvelCore::Game::Misc::StraightBoundsMbChildrenArranger>();
    arranger->SetAxis({1, 0, 0});
    arranger->SetAlignCenter({1, 0, 0});
    arranger->SetGap({0.5f, 0, 0});
    Box({2, 1, 1});
    Box({1, 1, 1});
    // The first box fills x 0 to 2 and has its middle at 1. After the gap of 0.5 the second fills
    // 2.5 to 3.5, with its middle at 3.
    EXPECT_EQ(arranger->GetChildrenPositions(), (std::vector<Vector3>{{1, 0, 0}, {3, 0, 0}}));
}

TEST_F(ArrangerTest, BoundsArrangersGatherInactiveBoxesOnlyWhenAsked) {
    auto* arranger = root->AddComponent<OrvelCore::Game::Misc::StraightBoundsMbChildrenArranger>();
    Box();
    Box()->sceneObject()->SetActive(false);
    // Gathers the children without placing them, which is enough to compare the counts.
    arranger->Prepare();
    EXPECT_EQ(arranger->count(), 1);
    arranger->SetIncludeInactive(true);
    arranger->Prepare();
    EXPECT_EQ(arranger->count(), 2);
    arranger->SetApplyAngles(true);
    // This layout does not accept angles: with them switched on, Validate throws.
    EXPECT_THROW(arranger->Validate(), std::logic_error);
}

TEST_F(ArrangerTest, AnimatedLayoutResetsTheSurplusAtOnceAndMovesTheOthers) {
    auto* arranger = root->AddComponent<OrvelCore::Game::Misc::PredefinedChildrenArranger>();
    Transform* point = Child("Point");
    point->SetLocalPosition({0, 2, 0});
    arranger->SetPoints({point});
    Transform* placed = Child("Placed");
    Transform* surplus = Child("Surplus");
    surplus->SetLocalPosition({5, 5, 5});
    // A tween of the placed child keyed by its transform, stopped by the layout.
    bool oldCompleted = false;
    Tween::MoveLocal(*placed, {9, 9, 9}, 1.0f)
        .SetId(Tween::Id(static_cast<const Transform*>(placed)))
        .OnComplete([&] { oldCompleted = true; });

    arranger->ValidateWithAnimation(0.05f);
    EXPECT_EQ(surplus->localPosition(), Vector3(0.0f));
    // The placed child has not moved yet, because its tween advances only when the world steps.
    EXPECT_EQ(placed->localPosition(), Vector3(0.0f));
    // Five steps make 0.1 s, twice the length of the layout's animation.
    for (int i = 0; i < 5; ++i) {
        world.Step(0.02f);
    }
    EXPECT_EQ(placed->localPosition(), Vector3(0, 2, 0));
    // In 0.1 s the old one-second tween could not end by itself, so a true flag would mean that
    // stopping it had run its completion callback.
    EXPECT_FALSE(oldCompleted);
}

TEST_F(ArrangerTest, PointCollectors) {
    auto* grid = root->AddComponent<OrvelCore::Game::Misc::GridPoints>();
    root->transform()->SetPosition({10, 1, 0});
    // An area of 4 by 2 split into 2 by 2 cells puts the cell centres 1 away from the middle on X
    // and 0.5 on Z. Around root at (10, 1, 0) that gives x 9 and 11, with Z changing fastest.
    grid->SetGrid({4, 2}, {2, 2});
    const std::vector<Vector3>& points = grid->GetPoints();
    EXPECT_EQ(points, (std::vector<Vector3>{{9, 1, -0.5f}, {9, 1, 0.5f}, {11, 1, -0.5f}, {11, 1, 0.5f}}));

    auto* authored = SceneObject::Create("Authored")->AddComponent<OrvelCore::Game::Misc::PointsCollector>();
    const std::vector<Vector3> list{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    authored->SetPoints(list);
    authored->SetReverse(true);
    // Setting the flag alone changes nothing; the order turns only when Validate runs.
    EXPECT_EQ(authored->GetPoints(), list);
    authored->Validate();
    EXPECT_EQ(authored->GetPoints(), (std::vector<Vector3>{{3, 0, 0}, {2, 0, 0}, {1, 0, 0}}));
    // Validate reverses the stored list in place, so a second call brings back the authored order.
    authored->Validate();
    EXPECT_EQ(authored->GetPoints(), list);
}

} // namespace
