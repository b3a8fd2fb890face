/*
 * Checks helpers that grow and enclose boxes, and helpers that work out positions for a row of
 * objects: on a line with growing spacing, on a sine wave, or box against box. Most cases compare
 * plain function results with numbers worked out by hand. Those that need renderers or child
 * transforms create an Engine::World before any scene object.
 */
#include "foundation/tools/ArrangeUtils.h"
#include "foundation/tools/BoundsUtils.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace OrvelCore::Tools;
using Engine::Bounds;
using Engine::Vector3;

TEST(BoundsUtilsExpand, KeepsTheNamedFace) {
    const Bounds box(Vector3(0, 0, 0), Vector3(2, 2, 2));
    struct Case {
        Bounds expanded;
        Vector3 center;
        Vector3 size;
    };
    // The face opposite the growing one stays put, so the centre moves by half the change. The box
    // spans -1 to 1; ExpandRight by 2 makes it -1 to 3, centre 1, size 4. A true last argument
    // turns the amount into a factor: 3 gives width 6, from -1 to 5, centre 2, and 0.5 at the back
    // pulls that face in from -1 to 0.
    const Case cases[] = {
        {BoundsUtils::ExpandRight(box, 2), {1, 0, 0}, {4, 2, 2}},
        {BoundsUtils::ExpandLeft(box, 2), {-1, 0, 0}, {4, 2, 2}},
        {BoundsUtils::ExpandFront(box, 2, false), {0, 0, 1}, {2, 2, 4}},
        {BoundsUtils::ExpandBack(box, 2, false), {0, 0, -1}, {2, 2, 4}},
        {BoundsUtils::ExpandRight(box, 3, true), {2, 0, 0}, {6, 2, 2}},
        {BoundsUtils::ExpandBack(box, 0.5f, true), {0, 0, 0.5f}, {2, 2, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expanded.center(), c.center);
        EXPECT_EQ(c.expanded.size(), c.size);
    }
}

TEST(BoundsUtilsCalculate, EnclosesEveryRenderersWorldBox) {
    Engine::World world;
    // No renderers give a default box.
    EXPECT_EQ(BoundsUtils::Calculate({}), Bounds());

    Engine::SceneObject* first = Engine::SceneObject::Create("First");
    first->transform()->SetPosition({10, 0, 0});
    auto* firstRenderer = first->AddComponent<Engine::Renderer>();
    firstRenderer->SetLocalBounds(Bounds({0, 0, 0}, {2, 2, 2}));
    Engine::SceneObject* second = Engine::SceneObject::Create("Second");
    second->transform()->SetPosition({0, 5, 0});
    auto* secondRenderer = second->AddComponent<Engine::Renderer>();
    secondRenderer->SetLocalBounds(Bounds({0, 0, 0}, {2, 2, 2}));

    const std::vector<const Engine::Renderer*> one{firstRenderer};
    const Bounds alone = BoundsUtils::Calculate(one);
    EXPECT_EQ(alone.center(), Vector3(10, 0, 0));
    EXPECT_EQ(alone.size(), Vector3(2, 2, 2));

    // The first box is the start, so the origin is not pulled in.
    const std::vector<const Engine::Renderer*> both{nullptr, firstRenderer, secondRenderer};
    // The null entry is skipped. The first box spans 9 to 11 in x and the second 4 to 6 in y, so
    // together they reach from -1 to 11 in x and from -1 to 6 in y.
    const Bounds enclosing = BoundsUtils::Calculate(both);
    EXPECT_EQ(enclosing.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(enclosing.max(), Vector3(11, 6, 1));
}

TEST(ArrangeUtilsLine, SpacingGrowsPerStep) {
    const Vector3 start(1, 0, 0);
    const Vector3 axis(0, 0, 1);
    // The offset is index * (spacing + index * growth): 1 * (2 + 0.5) = 2.5 and 3 * (2 + 1.5) =
    // 10.5.
    EXPECT_EQ(ArrangeUtils::LineChildArrange(0, start, axis, 2, 0.5f), Vector3(1, 0, 0));
    EXPECT_EQ(ArrangeUtils::LineChildArrange(1, start, axis, 2, 0.5f), Vector3(1, 0, 2.5f));
    EXPECT_EQ(ArrangeUtils::LineChildArrange(3, start, axis, 2, 0.5f), Vector3(1, 0, 10.5f));
}

TEST(ArrangeUtilsLine, GivesOnePointPerChild) {
    Engine::World world;
    Engine::Transform* parent = Engine::SceneObject::Create("Parent")->transform();
    EXPECT_TRUE(ArrangeUtils::LineChildrenArrange(*parent, {}, {1, 0, 0}, 1, 0).empty());
    // The parent's child count sets the number of points; a parent without children gave none
    // above.
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject::Create("Child", parent);
    }
    const std::vector<Vector3> points =
        ArrangeUtils::LineChildrenArrange(*parent, {0, 1, 0}, {1, 0, 0}, 2, 1);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], Vector3(0, 1, 0));
    EXPECT_EQ(points[1], Vector3(3, 1, 0));
    EXPECT_EQ(points[2], Vector3(8, 1, 0));
}

TEST(ArrangeUtilsWave, FollowsTheSine) {
    const Vector3 axis(0, 2, 0);
    // The phase counts from one: (index + 1) * 0.5 plus the offset. Index 0 gives 0.5 + 0.25 =
    // 0.75 and index 2 gives 1.5, so the first child does not start at the sine's zero. The axis
    // length, 2, is the amplitude.
    EXPECT_FLOAT_EQ(ArrangeUtils::WaveChildArrange(0, axis, 0.5f, 0.25f).y, 2 * std::sin(0.75f));
    EXPECT_FLOAT_EQ(ArrangeUtils::WaveChildArrange(2, axis, 0.5f, 0).y, 2 * std::sin(1.5f));
    EXPECT_EQ(ArrangeUtils::WaveChildArrange(2, axis, 0.5f, 0).x, 0);
}

TEST(ArrangeUtilsStraight, LaysBoxesSideBySide) {
    const std::vector<Bounds> boxes{Bounds({0, 0, 0}, {1, 1, 1}), Bounds({0, 0, 0}, {2, 2, 2}),
                                    Bounds({0, 0, 0}, {3, 3, 3})};
    // Widths 1, 2 and 3 fill 0 to 1, 1 to 3 and 3 to 6, so the centres are 0.5, 2 and 4.5.
    const std::vector<Vector3> placed =
        ArrangeUtils::StraightArrangeBounds(boxes, {1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0], Vector3(0.5f, 0, 0));
    EXPECT_EQ(placed[1], Vector3(2, 0, 0));
    EXPECT_EQ(placed[2], Vector3(4.5f, 0, 0));
}

TEST(ArrangeUtilsStraight, AlignsOffsetCentresAndAppends) {
    // Boxes whose centres are offsets from their objects: each object lands so its box starts where
    // the previous one ended, plus the gap.
    const std::vector<Bounds> boxes{Bounds({0.5f, 1, 0}, {1, 1, 1}), Bounds({-1, 0, 2}, {2, 1, 1})};
    std::vector<Vector3> result{Vector3(9, 9, 9)};
    // The first box fills 10 to 11 in x; its centre 10.5 less the offset 0.5 puts the object at
    // 10. After the gap of 0.5 the second fills 11.5 to 13.5; its centre 12.5 less the offset -1
    // gives 13.5. Results go after the entry already in the vector.
    ArrangeUtils::StraightArrangeBoundsNonAlloc(boxes, result, {1, 0, 0}, {0.5f, 0, 0}, {10, 0, 0},
                                                {1, 1, 1});
    ASSERT_EQ(result.size(), 3u);
    EXPECT_EQ(result[0], Vector3(9, 9, 9));
    EXPECT_EQ(result[1], Vector3(10, -1, 0));
    EXPECT_EQ(result[2], Vector3(13.5f, 0, -2));

    ArrangeUtils::StraightArrangeBoundsNonAlloc({}, result, {1, 0, 0}, {}, {}, {1, 1, 1});
    EXPECT_EQ(result.size(), 3u);
}

} // namespace
