/*
 * Checks how the soft currency presenter links the collect model, its counters and the flying
 * icons. Earning in the model updates the label of a living display at once. Flights start or end
 * at the collected display and report each icon, then their completion, through callbacks. Time
 * moves only through Advance, so a test can look at the state between the call, the landings and
 * the end.
 */
#include "foundation/animation/AnimationTypes.h"
#include "foundation/animation/CooldownPulseAnimation.h"
#include "framework/kernel/controllers/PopUpsController.h"
#include "framework/kernel/settings/modules/PopUpsGCSModule.h"
#include "framework/levels_economy/currencies/CurrencyPresenters.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/levels_economy/tests/support/CurrencyFixture.h"
#include "framework/levels_economy/tests/support/SettingsFixture.h"
#include "framework/ui/UiFrameworkTypes.h"
#include "framework/ui/containers/Containers.h"
#include "framework/ui/currencies/CurrencyVisualPanel.h"
#include "framework/ui/currencies/GameCurrencyDisplays.h"
#include "platform/di/Container.h"
#include "platform/di/SceneInjection.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/random/Random.h"
#include "platform/log/Log.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/rect/RectTransform.h"
#include "platform/ui/serialization/UiTypes.h"
#include "platform/ui/text/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Views = OrvelCore::Game::UI;
using OrvelCore::Game::Currencies::PlayerSoftCurrencyCollectModel;
using OrvelCore::Game::Currencies::SoftCurrencyPresenter;
using CurrencyPresenterTest = EconomyTests::CurrencyFixture;

// With no Collected display around, the Total one serves as the flight target. The amount is
// earned in the callback of each icon, so the label climbs from 1 to 5 instead of jumping. All
// five icons are active right after the call, and completion comes once, after the last landing,
// between 0.85 s and 0.95 s.
TEST_F(CurrencyPresenterTest, CoinsFlownFromAWorldPointAreEarnedOnLandingAndCountedOneByOne) {
    Views::SoftCurrencyDisplay& display = MakeDisplay(Views::GameCurrencyDisplayType::Total);
    EXPECT_EQ(Label(display), "0");
    EXPECT_EQ(presenter->collectedDisplay(), &display);
    std::vector<std::string> labels;
    std::vector<float> pulses;
    int completions = 0;
    presenter->SpawnAndFlyToCollectDisplay(
        {0.0f, 0.0f, 5.0f}, 5, 0.5f, "Default",
        [&] {
            model.Earn(1, "Sellers", "Boat");
            labels.push_back(Label(display));
            pulses.push_back(display.cooldownPulseAnimation()->scale());
        },
        [&] { ++completions; });
    EXPECT_EQ(pool.activeCount(), 5);
    Advance(0.85f);
    EXPECT_EQ(completions, 0);
    Advance(0.1f);
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(completions, 1);
    // Each landing pulsed the counter before its earning pulsed it again.
    for (float pulse : pulses) {
        EXPECT_GT(pulse, 1.0f);
    }
    EXPECT_EQ(model.earned(), 5.0);
    EXPECT_EQ(pool.activeCount(), 0);
}

// The Collected display was made first and is not replaced when a Total one appears.
TEST_F(CurrencyPresenterTest, ACollectedDisplayStaysTheOneFlightsUseAndDestroyedDisplaysAreNoLongerFed) {
    Views::SoftCurrencyDisplay& collected = MakeDisplay(Views::GameCurrencyDisplayType::Collected);
    Views::SoftCurrencyDisplay& total = MakeDisplay(Views::GameCurrencyDisplayType::Total);
    EXPECT_EQ(presenter->collectedDisplay(), &collected);
    model.Earn(1500, "Gift", "A");
    EXPECT_EQ(Label(total), "1.5K");
    world.Destroy(collected.sceneObject());
    world.Step(1.0f / 60.0f);
    // 1501 still shortens to 1.5K, so the label cannot change here. The point is that the signal
    // passes the destroyed display without touching it.
    model.Earn(1, "Gift", "B");
    EXPECT_EQ(Label(total), "1.5K");
}

TEST_F(CurrencyPresenterTest, OnTopCountsOwnersAndTheCanvasGoesWithTheLast) {
    // Owners are counted with no display too.
    presenter->MoveDisplayOnTopOrder("window");
    EXPECT_EQ(presenter->displayOnTopOwners(), 1);
    presenter->ResetDisplayOrder("window");
    EXPECT_EQ(presenter->displayOnTopOwners(), 0);

    Views::SoftCurrencyDisplay& display = MakeDisplay(Views::GameCurrencyDisplayType::Collected);
    // The first owner gives the display a canvas of its own, sorted apart from its parent. When
    // the window leaves, the panel still needs it, so it is removed only with the second reset.
    presenter->MoveDisplayOnTopOrder("window");
    presenter->MoveDisplayOnTopOrder("panel");
    auto* own = display.sceneObject()->GetComponent<::UI::Canvas>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->overrideSorting);
    EXPECT_EQ(own->sortingOrder, 2000);
    presenter->ResetDisplayOrder("window");
    EXPECT_NE(display.sceneObject()->GetComponent<::UI::Canvas>(), nullptr);
    presenter->ResetDisplayOrder("panel");
    EXPECT_EQ(display.sceneObject()->GetComponent<::UI::Canvas>(), nullptr);
}

TEST_F(CurrencyPresenterTest, FlightsThatCannotFlyStillCompleteOnceOnTheNextFrame) {
    struct Case {
        const char* what;
        bool withDisplay;
        int amount;
        int items;
    };
    // The order of the cases matters: the first needs a presenter without a display, and the
    // second creates one. Without a display the three item callbacks still run, so a caller that
    // pays per icon loses nothing.
    const Case cases[] = {{"no collected display", false, 3, 3}, {"no icons", true, 0, 0}};
    for (const Case& test : cases) {
        Log::Capture log;
        if (test.withDisplay && presenter->collectedDisplay() == nullptr) {
            MakeDisplay(Views::GameCurrencyDisplayType::Collected);
        }
        int items = 0;
        int completions = 0;
        presenter->SpawnAndFlyFromCollectDisplay(
            {10.0f, 10.0f, 0.0f}, test.amount, "Default", [&] { ++items; }, [&] { ++completions; });
        // The caller subscribes after the call: nothing has run yet.
        EXPECT_EQ(completions, 0) << test.what;
        // The callbacks hold references to this pass's counters, so they have to run before the
        // pass ends. The two frames make sure of it.
        Advance(2.0f / 60.0f);
        EXPECT_EQ(items, test.items) << test.what;
        EXPECT_EQ(completions, 1) << test.what;
        EXPECT_EQ(log.Count(Log::Level::Warning), 1u) << test.what;
        EXPECT_EQ(pool.activeCount(), 0);
    }
}

} // namespace
