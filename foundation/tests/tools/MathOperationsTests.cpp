/*
 * Checks small arithmetic helpers: an operation picked by a code for ints and floats, speed and
 * wheel conversions, and a colour's alpha. The int and float forms share one table of cases but
 * differ in division, overflow and the results expected from them.
 */
#include "foundation/tools/ColorExtensions.h"
#include "foundation/tools/MathOperations.h"
#include "foundation/tools/SiSysUtils.h"
#include "foundation/tools/VehicleUtils.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>

namespace {

using namespace OrvelCore::Tools;

TEST(MathOperationsDo, AppliesTheOperationCode) {
    struct Case {
        MathOperation operation;
        int a;
        int b;
        int expected;
    };
    // Int division cuts toward zero, so -7 / 2 is -3. An unknown code returns the first operand,
    // and adding 1 to the largest int wraps to the smallest.
    const Case cases[] = {
        {MathOperation::Add, 5, 7, 12},
        {MathOperation::Sub, 5, 7, -2},
        {MathOperation::Multiply, 5, 7, 35},
        {MathOperation::Divide, 7, 2, 3},
        {MathOperation::Divide, -7, 2, -3},
        {static_cast<MathOperation>(9), 5, 7, 5},
        {MathOperation::Add, std::numeric_limits<int>::max(), 1, std::numeric_limits<int>::min()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathOperations::Do(c.operation, c.a, c.b), c.expected) << static_cast<int>(c.operation);
        // The wrapping row holds for ints only, since a float sum does not wrap.
        if (c.a != std::numeric_limits<int>::max()) {
            const float exact = c.operation == MathOperation::Divide
                                    ? static_cast<float>(c.a) / static_cast<float>(c.b)
                                    : static_cast<float>(c.expected);
            EXPECT_FLOAT_EQ(MathOperations::Do(c.operation, static_cast<float>(c.a), static_cast<float>(c.b)),
                            exact);
        }
    }
}

TEST(MathOperationsDo, AZeroDivisorRaisesInBothForms) {
    EXPECT_THROW(MathOperations::Do(MathOperation::Divide, 5, 0), DivideByZeroError);
    EXPECT_THROW(MathOperations::Do(MathOperation::Divide, 5.0f, 0.0f), DivideByZeroError);
    // The quotient would be one above the largest int, so it raises instead of wrapping as Add
    // does.
    EXPECT_THROW(MathOperations::Do(MathOperation::Divide, std::numeric_limits<int>::min(), -1),
                 std::overflow_error);
    EXPECT_EQ(MathOperations::Do(MathOperation::Multiply, 5, 0), 0);
}

TEST(UnitConverters, ConvertSpeedsAndWheelTurns) {
    EXPECT_FLOAT_EQ(SiSysUtils::ConvertKmHtoMS(36), 9.9999972f);
    EXPECT_FLOAT_EQ(SiSysUtils::ConvertMStoKmH(10), 36);
    // Turns per second are speed / (2 * pi * radius): pi / (2 * pi * 0.25) = 2.
    EXPECT_FLOAT_EQ(VehicleUtils::VehicleWheelRotPerSec(2 * std::numbers::pi_v<float>, 1), 1);
    EXPECT_FLOAT_EQ(VehicleUtils::VehicleWheelRotPerSec(std::numbers::pi_v<float>, 0.25f), 2);
}

TEST(ColorExtensionsSetAlpha, ReplacesOnlyTheAlpha) {
    EXPECT_EQ(ColorExtensions::SetAlpha(Engine::Color(0.1f, 0.2f, 0.3f, 1), 0.5f),
              Engine::Color(0.1f, 0.2f, 0.3f, 0.5f));
}

} // namespace
