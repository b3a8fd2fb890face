/*
 * Checks clock texts made from seconds, the seconds left until a deadline, whole seconds since the
 * epoch, and a clamped position mapped to an angle. Instants are built from fixed second counts,
 * so the results do not depend on the current time, except where an overload reads the clock
 * itself.
 */
#include "foundation/tools/DateTimeUtils.h"
#include "foundation/tools/TimeUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace OrvelCore::Tools;
using namespace std::chrono_literals;

DateTime At(std::int64_t secondsSinceEpoch) {
    return DateTime{std::chrono::seconds(secondsSinceEpoch)};
}

TEST(DateTimeUtilsClockTexts, DropTheLargerFields) {
    struct Case {
        double seconds;
        const char* hhmmss;
        const char* mmss;
    };
    // Hours wrap at 24 and, in the short form, minutes at 60: 90000 seconds are 25 hours and show
    // as 01:00:00. Fractions are cut off, and a negative count prints like its positive one.
    const Case cases[] = {
        {0, "00:00:00", "00:00"},     {59.9, "00:00:59", "00:59"},  {3700, "01:01:40", "01:40"},
        {90000, "01:00:00", "00:00"}, {86399, "23:59:59", "59:59"}, {-3700, "01:01:40", "01:40"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeUtils::SecondsToHHMMSSFormat(c.seconds), c.hhmmss) << c.seconds;
        EXPECT_EQ(DateTimeUtils::SecondsToMMSSFormat(c.seconds), c.mmss) << c.seconds;
    }
}

TEST(DateTimeUtilsLeftSeconds, CountsFromStartOrToEndWithFractions) {
    const DateTime start = At(1'700'000'000);
    EXPECT_DOUBLE_EQ(DateTimeUtils::CalcLeftSeconds(start, 60.0, start + 15s), 45.0);
    EXPECT_DOUBLE_EQ(DateTimeUtils::CalcLeftSeconds(start, 60.0, start + 1500ms), 58.5);
    // Past the deadline the result goes negative instead of stopping at 0.
    EXPECT_DOUBLE_EQ(DateTimeUtils::CalcLeftSeconds(start, 60.0, start + 90s), -30.0);
    EXPECT_DOUBLE_EQ(DateTimeUtils::CalcLeftSeconds(start + 10s, start), 10.0);
    EXPECT_DOUBLE_EQ(DateTimeUtils::CalcLeftSeconds(start, start + 250ms), -0.25);

    const DateTime now = std::chrono::system_clock::now();
    // Without a current time the function reads the clock after now was taken, so at most 3600 can
    // be left. The lower bound leaves 100 seconds for a slow run.
    const double left = DateTimeUtils::CalcLeftSeconds(now, 3600.0);
    EXPECT_LE(left, 3600.0);
    EXPECT_GT(left, 3500.0);
    EXPECT_GT(DateTimeUtils::CalcLeftSeconds(now + 1h), 3500.0);
}

TEST(TimeUtilsNiceTime, KeepsMinutesUncarried) {
    EXPECT_EQ(TimeUtils::NiceTime(3725.0f), "62:05");
    EXPECT_EQ(TimeUtils::NiceTime(0.0f), "00:00");
    EXPECT_EQ(TimeUtils::NiceTime(59.9f), "00:59");
    EXPECT_EQ(TimeUtils::NiceTime(600.0f), "10:00");
    EXPECT_EQ(TimeUtils::NiceTime(6000.5f), "100:00");
    // Minutes round down, so -5 is -1 minute plus 55 seconds.
    EXPECT_EQ(TimeUtils::NiceTime(-5.0f), "-01:55");
}

TEST(TimeUtilsTotalSeconds, TruncatesTowardZero) {
    EXPECT_EQ(TimeUtils::TotalSeconds(At(0)), 0);
    EXPECT_EQ(TimeUtils::TotalSeconds(At(1'700'000'000) + 999ms), 1'700'000'000);
    // This instant is -9.5 seconds; rounding down would give -10.
    EXPECT_EQ(TimeUtils::TotalSeconds(At(-10) + 500ms), -9);
}

TEST(TimeUtilsInverseSmoothTime, MapsTheClampedPositionThroughAsin) {
    const float halfPi = std::numbers::pi_v<float> / 2.0f;
    EXPECT_FLOAT_EQ(TimeUtils::GetInverseSmoothTime(0.0f, 0.0f, 10.0f), -halfPi);
    EXPECT_FLOAT_EQ(TimeUtils::GetInverseSmoothTime(5.0f, 0.0f, 10.0f), 0.0f);
    EXPECT_FLOAT_EQ(TimeUtils::GetInverseSmoothTime(10.0f, 0.0f, 10.0f), halfPi);
    EXPECT_FLOAT_EQ(TimeUtils::GetInverseSmoothTime(25.0f, 0.0f, 10.0f), halfPi);
    EXPECT_FLOAT_EQ(TimeUtils::GetInverseSmoothTime(-25.0f, 0.0f, 10.0f), -halfPi);
    // An empty range maps to the lower end, even for a position beyond it.
    EXPECT_FLOAT_EQ(TimeUtils::GetInverseSmoothTime(3.0f, 2.0f, 2.0f), -halfPi);
}

} // namespace
