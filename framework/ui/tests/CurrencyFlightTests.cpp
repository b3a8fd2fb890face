/*
 * Flies pooled currency icons and reuses a pooled donate button, checking arrival times, end state
 * and what is left over from an earlier use. The fixture registers the pop-ups and starts the
 * pool, Fly spawns a batch and hooks its completions, and Advance steps the world while keeping a
 * clock that those completions read. Each Fly call appends one list of arrival times to `pending`,
 * so the index there is the order of the batches.
 */
#include "CurrencyFixture.h"

#include "foundation/animation/CooldownPulseAnimation.h"
#include "framework/ui/currencies/GameCurrencyDonateButtonPopUpView.h"
#include "framework/ui/currencies/GameCurrencyFlyingPopUpViews.h"
#include "framework/ui/currencies/GameCurrencyPopUpFlyAnimation.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/random/Random.h"
#include "platform/ui/controls/Button.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace Views = OrvelCore::Game::UI;
using OrvelCore::Game::Enums::PopUpContainerType;

class CurrencyFlightTest : public CurrencyTesting::CurrencyFixture {
protected:
    CurrencyFlightTest() {
        Engine::Register<OrvelCore::Game::Misc::CooldownPulseAnimation>();
        AddPopUp("SoftCurrencyFlyingPopUpView");
        // The prefab's `_btn` reference 1 points at the child object with id 1, whose Button
        // component the recycling test presses through `_btn`.
        AddPopUp(
            "GameCurrencyDonateButtonPopUpView", R"({"_btn": {"ref": 1}})",
            R"([{"name": "Button", "id": 1, "components": [{"type": "RectTransform"}, {"type": "Button"}]}])");
        StartPool();
        // A fixed random state gives the random-window case the same delays on each run.
        Engine::Random::InitState(5);
    }

    // Plays `count` icons from a canvas point to another, noting when each arrives.
    void Fly(Views::GameCurrencyPopUpFlyAnimation& animation, int count,
             std::vector<Views::GameCurrencyFlyingPopUpView*>* icons = nullptr) {
        // Shared ownership lets the completion callbacks go on writing after Fly has returned,
        // while `pending` keeps the same list for the test to read.
        auto arrivals = std::make_shared<std::vector<float>>();
        for (int i = 0; i < count; ++i) {
            auto* icon = pool.SpawnOverMenu<Views::SoftCurrencyFlyingPopUpView>();
            icon->startOnCanvas = true;
            // An arrival during a step is stamped with the clock from before that step, because
            // Advance adds the step afterwards. That is at most 1/60 s early, which the 0.02 s
            // tolerances absorb.
            icon->onComplete.Once([this, arrivals] { arrivals->push_back(clock); });
            animation.Play(*icon, i, {10.0f, 10.0f, 0.0f}, {200.0f, 300.0f, 0.0f});
            if (icons != nullptr) {
                icons->push_back(icon);
            }
        }
        pending.push_back(arrivals);
    }
    void Advance(float seconds) {
        const float step = 1.0f / 60.0f;
        // The small margin stops rounding in the summed steps from adding a frame: 0.3 s is meant
        // to be 18 steps, not 19.
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) {
            world.Step(step);
            clock += step;
        }
    }

    float clock = 0.0f;
    std::vector<std::shared_ptr<std::vector<float>>> pending;
};

TEST_F(CurrencyFlightTest, IconsArriveAtTheirStaggerOrWithinTheRandomWindowAtTheEndPoint) {
    struct Case {
        bool byIndex;
        int count;
        float earliest;
        float latest;
    };
    // By index the arrivals run from 0.5 s to 0.5 + 0.1 * 4 = 0.9 s. The random case is held to
    // its window alone, with 20 icons to spread over it.
    const Case cases[] = {{true, 5, 0.5f, 0.9f}, {false, 20, 0.6f, 1.0f}};
    for (const Case& test : cases) {
        Views::DefaultGameCurrencyPopUpFlyAnimation animation;
        animation.applyIndexInsteadOfRandom = test.byIndex;
        // Both cases share one fixture, so the clock and the batch list start afresh and
        // `pending[0]` is this case's batch.
        clock = 0.0f;
        pending.clear();
        std::vector<Views::GameCurrencyFlyingPopUpView*> icons;
        Fly(animation, test.count, &icons);
        // No step has run yet, so Play itself must have set the icon to zero scale.
        EXPECT_EQ(icons[0]->transform()->localScale().x, 0.0f);
        Advance(1.1f);
        const std::vector<float>& arrivals = *pending[0];
        ASSERT_EQ(arrivals.size(), static_cast<std::size_t>(test.count)) << test.byIndex;
        for (std::size_t i = 0; i < arrivals.size(); ++i) {
            EXPECT_GE(arrivals[i], test.earliest - 0.02f);
            EXPECT_LE(arrivals[i], test.latest + 0.02f);
            if (test.byIndex) {
                EXPECT_NEAR(arrivals[i], 0.5f + 0.1f * static_cast<float>(i), 0.02f);
            }
        }
        // After arrival the icon is inactive but back at full scale, so the zero scale of its
        // start does not stay on a pooled object.
        for (Views::GameCurrencyFlyingPopUpView* icon : icons) {
            EXPECT_FALSE(icon->sceneObject()->activeSelf());
            EXPECT_EQ(icon->transform()->localScale().x, 1.0f);
            EXPECT_NEAR(icon->transform()->position().x, 200.0f, 1e-3f);
            EXPECT_NEAR(icon->transform()->position().y, 300.0f, 1e-3f);
        }
    }
}

TEST_F(CurrencyFlightTest, ASecondBatchOfTheSameAnimationLeavesTheFirstFlyingToItsEnd) {
    Views::DefaultGameCurrencyPopUpFlyAnimation animation;
    animation.applyIndexInsteadOfRandom = true;
    std::vector<Views::GameCurrencyFlyingPopUpView*> first;
    Fly(animation, 3, &first);
    Advance(0.3f);
    // The second batch starts at 0.3 s. By 0.75 s the first must be complete, its last icon at 0.5
    // + 0.1 * 2 = 0.7 s; a restart of the shared animation would delay or lose it.
    Fly(animation, 3);
    Advance(0.45f);
    ASSERT_EQ(pending[0]->size(), 3u);
    EXPECT_NEAR(pending[0]->back(), 0.7f, 0.02f);
    Advance(0.6f);
    EXPECT_EQ(pending[1]->size(), 3u);
}

TEST_F(CurrencyFlightTest, ARecycledDonateButtonForgetsTheListenersAndConditionOfItsLastUse) {
    auto* button = pool.SpawnUnderMenu<Views::GameCurrencyDonateButtonPopUpView>();
    ASSERT_NE(button, nullptr);
    int calls = 0;
    button->onClick.On([&calls] { ++calls; });
    button->onCantBeDonated.On([&calls] { ++calls; });
    // The three callbacks share one counter, so 1 after the press means that exactly one of them
    // ran, and a 1 still there after reuse means that none did.
    button->isCanBeDonatedGetter = [&calls] { return ++calls > 0; };
    button->SetCapacity(1500);
    EXPECT_EQ(button->capacity, 1500);
    button->_btn->onClick.Invoke();
    EXPECT_EQ(calls, 1);
    // While enabled it pulses between 1 and 1.1.
    Advance(0.5f);
    EXPECT_GT(button->transform()->localScale().x, 1.05f);

    button->Complete();
    auto* again = pool.SpawnUnderMenu<Views::GameCurrencyDonateButtonPopUpView>();
    // The rest proves something about recycling only if the pool hands back the same instance.
    ASSERT_EQ(again, button);
    again->_btn->onClick.Invoke();
    again->onCantBeDonated.Dispatch();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(static_cast<bool>(again->isCanBeDonatedGetter));
}

} // namespace
