/*
 * Checks the shared random generator for repeatable sequences and for the limits of its ranges and
 * unit shapes. Each case seeds it first, because the state is static and would otherwise depend on
 * the cases run before. The draws are then the same in every run, so a failure can be repeated.
 */
#include "platform/engine/random/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Engine::Random;

TEST(Random, SameSeedGivesTheSameSequence) {
    Random::InitState(42);
    const float a = Random::value();
    const int b = Random::Range(0, 1000);
    Random::InitState(42);
    EXPECT_EQ(Random::value(), a);
    EXPECT_EQ(Random::Range(0, 1000), b);
}

TEST(Random, IntRangeExcludesTheUpperEndAndReachesEveryOtherValue) {
    Random::InitState(1);
    std::set<int> seen;
    // With five possible values, 2000 draws leave practically no chance that one is missed.
    for (int i = 0; i < 2000; ++i) {
        const int drawn = Random::Range(-2, 3);
        ASSERT_GE(drawn, -2);
        ASSERT_LT(drawn, 3);
        seen.insert(drawn);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));

    // An empty range gives its single end instead of failing, and a range of width one can only
    // give its lower end.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, 5), 4);
    // Reversed ends: the first argument is included, the second excluded.
    for (int i = 0; i < 200; ++i) {
        const int drawn = Random::Range(5, 2);
        ASSERT_GT(drawn, 2);
        ASSERT_LE(drawn, 5);
    }
    // The widest range does not overflow.
    for (int i = 0; i < 200; ++i) {
        // The width here is 4294967295, more than an int can hold.
        ASSERT_LT(Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
                  std::numeric_limits<int>::max());
    }
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    Random::InitState(7);
    struct Case {
        float min, max;
    };
    // The last case has its ends reversed, which is why the checks below sort them first.
    const Case cases[] = {{0.0f, 1.0f}, {0.1f, 0.3f}, {-5.0f, -4.9f}, {3.0f, 3.0f}, {2.0f, -2.0f}};
    for (const Case& c : cases) {
        for (int i = 0; i < 1000; ++i) {
            const float drawn = Random::Range(c.min, c.max);
            ASSERT_GE(drawn, std::min(c.min, c.max));
            ASSERT_LE(drawn, std::max(c.min, c.max));
        }
    }
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST(Random, PointsLieInsideOrOnTheUnitShapes) {
    Random::InitState(3);
    for (int i = 0; i < 500; ++i) {
        // The small margin allows for rounding in the length of a point on the edge.
        ASSERT_LE(Engine::Magnitude(Random::insideUnitSphere()), 1.0f + 1e-6f);
        ASSERT_LE(Engine::Magnitude(Random::insideUnitCircle()), 1.0f + 1e-6f);
        ASSERT_NEAR(Engine::Magnitude(Random::onUnitSphere()), 1.0f, 1e-5f);
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

} // namespace
