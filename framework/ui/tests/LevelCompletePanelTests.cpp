/*
 * Checks the rounding and the lower limit of the level-complete reward for a video multiplier.
 */
#include "framework/ui/currencies/SoftCurrencyLevelCompletePanel.h"

#include <gtest/gtest.h>

namespace {

using OrvelCore::Game::UI::SoftCurrencyLevelCompletePanel;

TEST(SoftCurrencyLevelCompletePanelTest, AVideoMultiplierGivesTheExtraAndTheFinalCountHalvesToEven) {
    struct Case {
        int collected;
        float x;
        int extra;
        int total;
    };
    // For 5 at 1.5 the extra 2.5 rounds to 2 and the total 7.5 to 8, so the total is not the
    // collected amount plus the extra.
    const Case cases[] = {
        {40, 3.0f, 80, 120},
        {5, 1.5f, 2, 8},
        {0, 3.0f, 0, 0},
        // A multiplier below 1 takes nothing away.
        {10, 0.5f, 0, 10},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(SoftCurrencyLevelCompletePanel::ExtraFor(test.collected, test.x), test.extra)
            << test.collected;
        EXPECT_EQ(SoftCurrencyLevelCompletePanel::MultipliedFor(test.collected, test.x), test.total)
            << test.collected;
    }
}

} // namespace
