/*
 * Checks number helpers: conversions to int and bool, wrapping, snapping to a step, remapping
 * between ranges, clamps, and random draws. Much of it fixes the edge cases, such as NaN, values
 * beyond the int range, zero steps or lengths, and ranges given in reverse. The random tests set
 * the seed of the shared generator first, so their draws repeat from run to run.
 */
#include "foundation/tools/NumberExtensions.h"

#include "platform/engine/random/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace {

using namespace OrvelCore::Tools;
namespace Num = OrvelCore::Tools::NumberExtensions;

TEST(NumberExtensionsConversions, BoolsAndFloors) {
    EXPECT_TRUE(Num::ToBool(1));
    EXPECT_TRUE(Num::ToBool(7));
    EXPECT_FALSE(Num::ToBool(0));
    // Only numbers above zero count as true, unlike the C++ conversion, where -1 is true.
    EXPECT_FALSE(Num::ToBool(-1));
    EXPECT_EQ(Num::ToInt(true), 1);
    EXPECT_EQ(Num::ToInt(false), 0);
    // The second argument has no effect on the result: 2.7 gives 2 even with 99.
    EXPECT_EQ(Num::FloorToInt(2.7f, 99), 2);
    EXPECT_EQ(Num::FloorToInt(-2.2f, 0), -3);
    EXPECT_EQ(Num::FloorToInt(std::numeric_limits<float>::quiet_NaN(), 0), 0);
    EXPECT_EQ(Num::FloorToInt(1e20f, 0), std::numeric_limits<int>::max());
}

TEST(NumberExtensionsConversions, TruncationGoesTowardZeroAndHoldsAtTheIntRange) {
    EXPECT_EQ(Num::TruncateToInt(2.7), 2);
    EXPECT_EQ(Num::TruncateToInt(-2.7), -2);
    EXPECT_EQ(Num::TruncateToInt(std::numeric_limits<double>::quiet_NaN()), 0);
    // Converting an out-of-range double to int is undefined in C++, so the value has to be held at
    // the limit before the cast.
    EXPECT_EQ(Num::TruncateToInt(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(Num::TruncateToInt(-1e20), std::numeric_limits<int>::min());
    EXPECT_EQ(Num::TruncateToInt(std::numeric_limits<double>::infinity()), std::numeric_limits<int>::max());
}

TEST(NumberExtensionsRepeat, WrapsIntoTheLength) {
    struct Case {
        int t;
        int length;
        int expected;
    };
    // A negative t wraps up from the end, so -1 in 5 is 4 where the % operator would give -1. A
    // length of 0 gives 0 instead of dividing by it.
    const Case cases[] = {
        {7, 3, 1},  {-1, 3, 2}, {-1, 5, 4}, {0, 3, 0}, {3, 3, 0},  {6, 3, 0},
        {-3, 3, 0}, {2, 3, 2},  {5, 0, 0},  {0, 0, 0}, {-7, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Num::Repeat(c.t, c.length), c.expected) << c.t << " in " << c.length;
    }
}

TEST(NumberExtensionsRepeat, CountsWholeStepsFirst) {
    // The first number is divided by the third, rounding down, and the result wraps into the
    // length: 9 / 2 is 4, and 4 in 3 is 1. For -1 the division gives -1, which wraps to 2; cutting
    // toward zero would give 0. A step of 0 gives 0.
    EXPECT_EQ(Num::Repeat(7, 3, 2), 0);
    EXPECT_EQ(Num::Repeat(9, 3, 2), 1);
    EXPECT_EQ(Num::Repeat(-1, 3, 2), 2);
    EXPECT_EQ(Num::Repeat(5, 3, 0), 0);
}

TEST(NumberExtensionsRoundToNearest, SnapsWithHalvesToEven) {
    // 12.5 / 5 is 2.5, halfway, and goes to the even 2, giving 10; 17.5 / 5 is 3.5 and goes to 4,
    // giving 20.
    EXPECT_DOUBLE_EQ(Num::RoundToNearest(12.5, 5.0f), 10.0);
    EXPECT_DOUBLE_EQ(Num::RoundToNearest(17.5, 5.0f), 20.0);
    EXPECT_DOUBLE_EQ(Num::RoundToNearest(13.0, 5.0f), 15.0);
    EXPECT_DOUBLE_EQ(Num::RoundToNearest(-12.5, 5.0f), -10.0);
    EXPECT_FLOAT_EQ(Num::RoundToNearest(12.5f, 5.0f), 10.0f);
    EXPECT_FLOAT_EQ(Num::RoundToNearest(0.35f, 0.1f), 0.4f);
    EXPECT_EQ(Num::RoundToNearestInt(12.5f, 5), 10);
    EXPECT_EQ(Num::RoundToNearestInt(17.5f, 5), 20);
    EXPECT_EQ(Num::RoundToNearestInt(-17.5f, 5), -20);
    // The int form must not divide as ints: 25 / 10 has to stay 2.5 to be seen as a half, and 36 /
    // 10 has to reach 4.
    EXPECT_EQ(Num::RoundToNearest(25, 10), 20);
    EXPECT_EQ(Num::RoundToNearest(35, 10), 40);
    EXPECT_EQ(Num::RoundToNearest(36, 10), 40);
}

TEST(NumberExtensionsRoundToNearest, AZeroStepSnapsNothing) {
    EXPECT_DOUBLE_EQ(Num::RoundToNearest(12.3, 0.0f), 12.3);
    EXPECT_FLOAT_EQ(Num::RoundToNearest(12.3f, 0.0f), 12.3f);
    // With no step the int form still rounds to a whole number, halves to even: 12.5 gives 12 and
    // 13.5 gives 14.
    EXPECT_EQ(Num::RoundToNearestInt(12.5f, 0), 12);
    EXPECT_EQ(Num::RoundToNearestInt(13.5f, 0), 14);
    EXPECT_EQ(Num::RoundToNearest(17, 0), 17);
    EXPECT_EQ(Num::RoundToNearestInt(std::numeric_limits<float>::quiet_NaN(), 5), 0);
}

TEST(NumberExtensionsRemap, NeverLeavesTheOutputRange) {
    struct Case {
        float num;
        Engine::Vector2 input;
        Engine::Vector2 output;
        float expected;
    };
    // Inputs outside the range stop at its end, so 15 gives 100. Either range may run backwards: 2
    // in 0 to 10 onto 100 to 0 gives 80, and 7.5 is halfway from 10 to 5. An input range of no
    // width gives the start of the output, 10.
    const Case cases[] = {
        {15, {0, 10}, {0, 100}, 100},  {5, {0, 10}, {0, 100}, 50}, {-5, {0, 10}, {0, 100}, 0},
        {5, {0, 10}, {100, 0}, 50},    {2, {0, 10}, {100, 0}, 80}, {3, {4, 4}, {10, 20}, 10},
        {7.5f, {10, 5}, {0, 1}, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Num::Remap(c.num, c.input, c.output), c.expected) << c.num;
        EXPECT_FLOAT_EQ(Num::Remap(c.num, c.input.x, c.input.y, c.output), c.expected) << c.num;
        EXPECT_FLOAT_EQ(Num::Remap(c.num, c.input, c.output.x, c.output.y), c.expected) << c.num;
    }
}

TEST(NumberExtensionsSmallHelpers, SignAbsDistanceAndClamps) {
    // Zero counts as positive, so the sign is never 0 here.
    EXPECT_EQ(Num::Sign(0.0f), 1.0f);
    EXPECT_EQ(Num::Sign(3.0f), 1.0f);
    EXPECT_EQ(Num::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Num::Abs(-2.5f), 2.5f);
    EXPECT_EQ(Num::DistanceTo(2.0f, 5.5f), 3.5f);
    EXPECT_EQ(Num::DistanceTo(5.5f, 2.0f), 3.5f);

    EXPECT_EQ(Num::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Num::Clamp(-5, 0, 3), 0);
    EXPECT_EQ(Num::Clamp(2, 0, 3), 2);
    EXPECT_EQ(Num::Clamp(5, Engine::Vector2Int(1, 4)), 4);
    EXPECT_EQ(Num::Clamp(0.5f, Engine::Vector2(1, 4)), 1.0f);
    EXPECT_EQ(Num::Clamp(2.5f, Engine::Vector2(1, 4)), 2.5f);

    // MinClamp sets a lower bound and MaxClamp an upper one; neither limits the other side.
    EXPECT_EQ(Num::MinClamp(2.0f, 3.0f), 3.0f);
    EXPECT_EQ(Num::MinClamp(5, 3), 5);
    EXPECT_EQ(Num::MinClamp(-1.0, 0.0), 0.0);
    EXPECT_EQ(Num::MaxClamp(2.0f, 3.0f), 2.0f);
    EXPECT_EQ(Num::MaxClamp(5, 3), 3);
    EXPECT_EQ(Num::MaxClamp(7.0, 6.5), 6.5);

    // A value past the limit becomes the third argument, not the limit itself: 0.5 is below 1, so
    // it turns into 0. A value equal to the limit is kept.
    EXPECT_EQ(Num::ClampMinExtreme(0.5f, 1.0f, 0.0f), 0.0f);
    EXPECT_EQ(Num::ClampMinExtreme(1.0f, 1.0f, 0.0f), 1.0f);
    EXPECT_EQ(Num::ClampMaxExtreme(1.5f, 1.0f, 9.0f), 9.0f);
    EXPECT_EQ(Num::ClampMaxExtreme(1.0f, 1.0f, 9.0f), 1.0f);
}

TEST(NumberExtensionsIsBetweenRange, IncludesBothBoundsInEitherOrder) {
    EXPECT_TRUE(Num::IsBetweenRange(5, 1, 10));
    EXPECT_TRUE(Num::IsBetweenRange(5, 10, 1));
    EXPECT_TRUE(Num::IsBetweenRange(1, 10, 1));
    EXPECT_TRUE(Num::IsBetweenRange(10, 1, 10));
    EXPECT_FALSE(Num::IsBetweenRange(11, 10, 1));
    EXPECT_TRUE(Num::IsBetweenRange(0.5f, 1.0f, 0.0f));
    EXPECT_FALSE(Num::IsBetweenRange(-0.5f, 1.0f, 0.0f));
}

// Every value a draw can give, over enough draws to see each of a handful of values.
template <typename Draw>
std::set<int> DrawnValues(Draw draw) {
    // The set drops repeats, so comparing it with the expected one fails both for a value that
    // never came up and for one outside the range.
    std::set<int> values;
    for (int i = 0; i < 2000; ++i) {
        values.insert(draw());
    }
    return values;
}

TEST(NumberExtensionsRandom, IntegerDrawsIncludeBothEnds) {
    Engine::Random::InitState(1234);
    // The second number is the reach to either side: 5 - 2 to 5 + 2.
    EXPECT_EQ(DrawnValues([] { return Num::RandomDelta(5, 2); }), (std::set<int>{3, 4, 5, 6, 7}));
    // Here the second number is the lower end, while in RandomTo below it is the upper one.
    EXPECT_EQ(DrawnValues([] { return Num::RandomFrom(4, 1); }), (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(DrawnValues([] { return Num::RandomTo(4, 6); }), (std::set<int>{4, 5, 6}));
    EXPECT_EQ(DrawnValues([] { return Num::RandomFromZero(3); }), (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(DrawnValues([] { return Num::RandomFromNegative(2); }), (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(DrawnValues([] { return Num::RandomFromZero(0); }), (std::set<int>{0}));
}

TEST(NumberExtensionsRandom, FloatDrawsStayInTheirRange) {
    Engine::Random::InitState(99);
    // Only the bounds are checked, since a float draw cannot be counted on to hit either end
    // exactly.
    for (int i = 0; i < 1000; ++i) {
        const float fromZero = Num::RandomFromZero(2.5f);
        EXPECT_GE(fromZero, 0.0f);
        EXPECT_LE(fromZero, 2.5f);
        const float fromNegative = Num::RandomFromNegative(2.5f);
        EXPECT_GE(fromNegative, -2.5f);
        EXPECT_LE(fromNegative, 2.5f);
    }
}

} // namespace
