/*
 * Checks the line and plane intersection, rotation around a pivot, and the random vector and sign
 * helpers. The geometric results are compared with hand-worked points within a tolerance. For the
 * random helpers the generator is seeded again before each of two runs, so that both consume the
 * same stream and can be compared exactly.
 */
#include "foundation/tools/RandomUtils.h"
#include "foundation/tools/VectorUtils.h"

#include "platform/engine/random/Random.h"
#include "platform/engine/test_support/VectorExpectations.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace OrvelCore::Tools;
using Engine::Vector3;

using EngineTesting::ExpectNear;

TEST(VectorUtilsLinePlaneIntersection, CountsOnlyLinesGoingDown) {
    struct Case {
        Vector3 plane;
        Vector3 origin;
        Vector3 direction;
        bool hits;
        Vector3 point;
    };
    // Only the plane's y matters. From y 10 with direction (1, -2, 0) to y 2 the factor is -8 / -2
    // = 4, which gives (4, 2, 0). A plane at 12 lies behind the origin and still counts, because
    // this is a line and not a ray. Level, rising and nearly level directions miss.
    const Case cases[] = {
        {{0, 2, 0}, {0, 10, 0}, {0, -1, 0}, true, {0, 2, 0}},
        {{5, 2, 7}, {0, 10, 0}, {1, -2, 0}, true, {4, 2, 0}},
        {{0, 12, 0}, {0, 10, 0}, {0, -1, 0}, true, {0, 12, 0}},
        {{0, 2, 0}, {3, 10, 4}, {1, 0, 0}, false, {0, 0, 0}},
        {{0, 2, 0}, {3, 10, 4}, {0, 1, 0}, false, {0, 0, 0}},
        {{0, 2, 0}, {3, 10, 4}, {0, -0.000001f, 1}, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The output starts at a value that no case expects, so a miss is seen to write zero and
        // not just leave the argument alone.
        Vector3 point(99, 99, 99);
        EXPECT_EQ(VectorUtils::LinePlaneIntersection(c.plane, c.origin, c.direction, point), c.hits);
        ExpectNear(point, c.point);
    }
}

TEST(VectorUtilsRotatePointAroundPivot, TurnsByEulerAngles) {
    // The offset from the pivot is (0, 0, 1). A quarter turn about y takes it to (1, 0, 0), and
    // adding the pivot back gives (2, 0, 0).
    ExpectNear(VectorUtils::RotatePointAroundPivot({1, 0, 1}, {1, 0, 0}, {0, 90, 0}), {2, 0, 0});
    ExpectNear(VectorUtils::RotatePointAroundPivot({0, 0, 1}, {0, 0, 0}, {90, 0, 0}), {0, -1, 0});
    ExpectNear(VectorUtils::RotatePointAroundPivot({3, 4, 5}, {3, 4, 5}, {10, 20, 30}), {3, 4, 5});
}

TEST(VectorUtilsRandom, DrawsEachComponentInItsRangeInOrder) {
    Engine::Random::InitState(11);
    // These three draws record what the stream gives for x, y and z in that order. The helper has
    // to draw in the same order, which separate statements guarantee and the arguments of one
    // constructor call do not.
    const float x = Engine::Random::Range(0.0f, 1.0f);
    const float y = Engine::Random::Range(10.0f, 20.0f);
    const float z = Engine::Random::Range(-5.0f, -4.0f);
    Engine::Random::InitState(11);
    EXPECT_EQ(VectorUtils::Random({0, 10, -5}, {1, 20, -4}), Vector3(x, y, z));

    Engine::Random::InitState(11);
    const Vector3 angles = RandomUtils::RandomVector();
    Engine::Random::InitState(11);
    // The form without arguments must match the range 0 to 360 draw for draw.
    EXPECT_EQ(angles, RandomUtils::RandomVector(0, 360));
    for (int i = 0; i < 200; ++i) {
        const Vector3 v = RandomUtils::RandomVector(-2, 2);
        EXPECT_TRUE(v.x >= -2 && v.x <= 2 && v.y >= -2 && v.y <= 2 && v.z >= -2 && v.z <= 2);
    }
}

TEST(RandomUtilsSign, GivesBothSigns) {
    Engine::Random::InitState(3);
    std::set<int> signs;
    for (int i = 0; i < 200; ++i) {
        signs.insert(RandomUtils::Sign());
    }
    // Set equality shows that both signs turn up in 200 draws and that zero does not.
    EXPECT_EQ(signs, (std::set<int>{-1, 1}));
}

} // namespace
