/*
 * Checks the vector helpers that replace or add to one component, wrap angles, map values through
 * a range held in a vector, draw random points, compare components and do simple arithmetic.
 * Deterministic helpers are compared with worked results. The random ones are drawn many times
 * from a fixed seed and tested against the limits of their shape.
 */
#include "foundation/tools/VectorExtensions.h"

#include "platform/engine/random/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace OrvelCore::Tools;
using Engine::Vector2;
using Engine::Vector3;
namespace Vec = OrvelCore::Tools::VectorExtensions;

TEST(VectorExtensionsComponents, SetAndAddReplaceOneComponent) {
    EXPECT_EQ(Vec::SetX(Vector2(1, 2), 5), Vector2(5, 2));
    EXPECT_EQ(Vec::SetY(Vector2(1, 2), 5), Vector2(1, 5));
    EXPECT_EQ(Vec::SetX(Vector3(1, 2, 3), 5), Vector3(5, 2, 3));
    EXPECT_EQ(Vec::SetY(Vector3(1, 2, 3), 5), Vector3(1, 5, 3));
    EXPECT_EQ(Vec::SetZ(Vector3(1, 2, 3), 5), Vector3(1, 2, 5));
    EXPECT_EQ(Vec::AddX(Vector2(1, 2), 5), Vector2(6, 2));
    EXPECT_EQ(Vec::AddY(Vector2(1, 2), 5), Vector2(1, 7));
    EXPECT_EQ(Vec::AddX(Vector3(1, 2, 3), 5), Vector3(6, 2, 3));
    EXPECT_EQ(Vec::AddZ(Vector3(1, 2, 3), 5), Vector3(1, 2, 8));
}

TEST(VectorExtensionsComponents, AddWrapsEulerAnglesOnceWhenAsked) {
    struct Case {
        Vector3 v;
        float value;
        bool fix;
        Vector3 expected;
    };
    // With the flag set, a sum above 180 loses a full turn: 170 + 20 = 190 becomes -170, and 520
    // becomes 160. Exactly 180 is kept, and so is -200, because the low side is not wrapped.
    // Without the flag 190 stays.
    const Case cases[] = {
        {{0, 170, 0}, 20, true, {0, -170, 0}}, {{0, 170, 0}, 20, false, {0, 190, 0}},
        {{0, 500, 0}, 20, true, {0, 160, 0}},  {{0, 160, 0}, 20, true, {0, 180, 0}},
        {{0, 0, 0}, -200, true, {0, -200, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Vec::AddY(c.v, c.value, c.fix), c.expected) << c.v.y << " + " << c.value;
        // The table's y values are moved into x, and below into z, so all three add helpers must
        // wrap by the same rule. The other two components hold 1 and 2 to show that they are left
        // alone.
        EXPECT_EQ(Vec::AddX(Vector3(c.v.y, 1, 2), c.value, c.fix), Vector3(c.expected.y, 1, 2));
        EXPECT_EQ(Vec::AddZ(Vector3(1, 2, c.v.y), c.value, c.fix), Vector3(1, 2, c.expected.y));
    }
}

TEST(VectorExtensionsFast, BringsAnglesNearTheHalfTurn) {
    // Whole turns are removed first, so 720 gives 0. What is still above 180 then loses another
    // turn, so 270 gives -90. Negative angles are not raised: -270 stays -270, which means the
    // result is not confined to -180 to 180.
    const std::pair<float, float> cases[] = {
        {370, 10},  {270, -90},  {540, 180}, {-270, -270}, {720, 0},
        {180, 180}, {181, -179}, {360, 0},   {90, 90},
    };
    for (const auto& [angle, expected] : cases) {
        EXPECT_FLOAT_EQ(Vec::Fast(angle), expected) << angle;
    }
    EXPECT_EQ(Vec::Fast(Vector2(370, 270)), Vector2(10, -90));
    EXPECT_EQ(Vec::Fast(Vector3(720, 181, -270)), Vector3(0, -179, -270));
}

TEST(VectorExtensionsRanges, LerpAndRemapStayInTheRange) {
    // The vector holds the two ends of the range, x to y, and the factor is clamped to 0 to 1. A
    // factor of 0.25 gives 10 + 0.25 * 10 = 12.5, and 1.5 stops at 20.
    EXPECT_FLOAT_EQ(Vec::LerpXY(Vector2(10, 20), 1.5f), 20);
    EXPECT_FLOAT_EQ(Vec::LerpXY(Vector2(10, 20), 0.25f), 12.5f);
    EXPECT_FLOAT_EQ(Vec::LerpXY(Vector2(10, 20), -1), 10);
    // Here the vector is the input range and the two numbers are the output range. The input 15
    // lies beyond 10, so the result stops at 100.
    EXPECT_FLOAT_EQ(Vec::RemapInXY(Vector2(0, 10), 0, 100, 15), 100);
    EXPECT_FLOAT_EQ(Vec::RemapInXY(Vector2(0, 10), 0, 100, 2.5f), 25);
    // The roles are swapped: the vector is now the output range, so 2.5 out of 0 to 10 gives 25,
    // and -3 stops at 0.
    EXPECT_FLOAT_EQ(Vec::RemapOutXY(Vector2(0, 100), 0, 10, 2.5f), 25);
    EXPECT_FLOAT_EQ(Vec::RemapOutXY(Vector2(0, 100), 0, 10, -3), 0);
}

TEST(VectorExtensionsRandom, DrawsInsideTheirShapes) {
    // A fixed seed makes the thousand draws the same on every run, so a failure can be repeated.
    Engine::Random::InitState(7);
    std::set<int> integers;
    for (int i = 0; i < 1000; ++i) {
        integers.insert(Vec::RandomXY(Engine::Vector2Int(2, 5)));
        const float value = Vec::RandomXY(Vector2(-1, 3));
        EXPECT_GE(value, -1);
        EXPECT_LE(value, 3);

        const Vector3 centre(10, 20, 30);
        // The small excess over the radius of 2 allows for rounding in the float distance.
        EXPECT_LE(Engine::Distance(Vec::RandomInSphere(centre, 2), centre), 2.0001f);
        const Vector3 xy = Vec::RandomInCircleXY(centre, 2);
        // The axis outside the circle's plane is compared exactly, so it must be carried over from
        // the centre and not changed by rounding.
        EXPECT_EQ(xy.z, 30);
        EXPECT_LE(Engine::Distance(xy, centre), 2.0001f);
        const Vector3 xz = Vec::RandomInCircleXZ(centre, 2);
        EXPECT_EQ(xz.y, 20);
        EXPECT_LE(Engine::Distance(xz, centre), 2.0001f);
        const Vector3 yz = Vec::RandomInCircleYZ(centre, 2);
        EXPECT_EQ(yz.x, 10);
        EXPECT_LE(Engine::Distance(yz, centre), 2.0001f);
    }
    // Comparing the whole set shows two things at once: 2, 3 and 4 all turn up, and the upper
    // bound 5 is excluded for integers.
    EXPECT_EQ(integers, (std::set<int>{2, 3, 4}));
}

TEST(VectorExtensionsComparisons, TestComponentsStrictly) {
    const Vector3 v(1, 5, 3);
    EXPECT_TRUE(Vec::AnyLessThan(v, 2));
    // The bound equals the smallest component, and a strict comparison must reject it. The other
    // false cases test equality in the same way.
    EXPECT_FALSE(Vec::AnyLessThan(v, 1));
    EXPECT_TRUE(Vec::AnyGreaterThan(v, 4));
    EXPECT_FALSE(Vec::AnyGreaterThan(v, 5));
    EXPECT_TRUE(Vec::AnyXZGreaterThan(v, 2));
    // The y component is 5 and would pass, so the false result shows that only x and z are looked
    // at.
    EXPECT_FALSE(Vec::AnyXZGreaterThan(v, 3));
    EXPECT_TRUE(Vec::AllLessThan(v, 6));
    EXPECT_FALSE(Vec::AllLessThan(v, 5));
    EXPECT_TRUE(Vec::AllGreaterThan(v, 0.5f));
    EXPECT_FALSE(Vec::AllGreaterThan(v, 1));
    // The smallest value stands in x, then y, then z, so each branch of the comparison is taken
    // once. The biggest value is moved around likewise below.
    EXPECT_EQ(Vec::Smallest(Vector3(1, 5, 3)), 1);
    EXPECT_EQ(Vec::Smallest(Vector3(4, 2, 3)), 2);
    EXPECT_EQ(Vec::Smallest(Vector3(4, 5, 3)), 3);
    EXPECT_EQ(Vec::Biggest(Vector3(9, 5, 3)), 9);
    EXPECT_EQ(Vec::Biggest(Vector3(4, 5, 3)), 5);
    EXPECT_EQ(Vec::Biggest(Vector3(4, 5, 7)), 7);
}

TEST(VectorExtensionsArithmetic, AbsMultiplyAndOffset) {
    EXPECT_EQ(Vec::Abs(Vector2(-1, 2)), Vector2(1, 2));
    EXPECT_EQ(Vec::Abs(Vector3(-1, 2, -3)), Vector3(1, 2, 3));
    EXPECT_EQ(Vec::MultiplyXYZ(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
    EXPECT_EQ(Vec::MultiplyXYZ(Vector3(1, 2, 3), 2, 3, 4), Vector3(2, 6, 12));
    // The direction is normalised first: its length is 10, yet the point moves by 2, from z 1 to
    // 3.
    EXPECT_EQ(Vec::OffsetInDirection(Vector3(1, 1, 1), Vector3(0, 0, 10), 2), Vector3(1, 1, 3));
    // A direction this short counts as zero and leaves the point in place. Normalising a true zero
    // vector would divide by zero, so the next case expects the same.
    EXPECT_EQ(Vec::OffsetInDirection(Vector3(1, 1, 1), Vector3(0, 0.000001f, 0), 2), Vector3(1, 1, 1));
    EXPECT_EQ(Vec::OffsetInDirection(Vector3(1, 1, 1), Vector3(0, 0, 0), 2), Vector3(1, 1, 1));
}

} // namespace
