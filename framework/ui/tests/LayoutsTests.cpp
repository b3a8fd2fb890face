/*
 * Checks two layout components by the numbers they write: a stack that spreads its cards by moving
 * their pivots, and a height adjuster that writes a preferred height into a layout element. Both
 * build their objects inactive, wire them and activate them last, so the components first wake
 * with their settings in place. Run then moves time on, and the stack tests depend on how much
 * time has passed since activation or the last click.
 */
#include "WindowFixture.h"

#include "framework/ui/layouts/AdjustLayoutPreferredHeight.h"
#include "framework/ui/layouts/PivotStackLayout.h"
#include "framework/ui/layouts/PivotStackLayoutControl.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace Views = OrvelCore::Game::UI;

// A stack of cards (each with a canvas group) under the overlay canvas, driving x pivots.
class PivotStackTest : public WindowsTest::WindowFixture {
protected:
    Views::PivotStackLayout& MakeStack(int cards, bool withControl = false) {
        Engine::SceneObject* object = MakeUiObject("Stack");
        object->SetActive(false);
        for (int i = 0; i < cards; ++i) {
            Engine::SceneObject* card = MakeUiObject("Card" + std::to_string(i), object);
            card->AddComponent<UI::CanvasGroup>();
        }
        auto* stack = object->AddComponent<Views::PivotStackLayout>();
        // Card i of n rests at start + spacing * (n - 1 - i). With three cards the first is at 0.5
        // + 2 * 0.05 = 0.6 folded and at 0.5 + 2 * 1.1 = 2.7 unfolded, and the last stays at 0.5.
        stack->pivots = Views::Axis2D::X;
        stack->foldStartPivot = {0.5f, 0.5f};
        stack->foldSpacing = {0.05f, 0.0f};
        stack->unfoldStartPivot = {0.5f, 0.5f};
        stack->unfoldSpacing = {1.1f, 0.0f};
        if (withControl) {
            button = object->AddComponent<UI::Button>();
            object->AddComponent<Views::PivotStackLayoutControl>();
        }
        // The listener is added before activation, so a change reported on waking is heard too;
        // the one-card test needs at least one report.
        stack->onChange.On([this](bool unfolded) { heard.push_back(unfolded); });
        object->SetActive(true);
        return *stack;
    }
    std::vector<float> PivotsX(const Views::PivotStackLayout& stack) const {
        std::vector<float> xs;
        const Engine::Transform& own = *stack.transform();
        for (std::size_t i = 0; i < own.childCount(); ++i) {
            xs.push_back(own.GetChild(i)->sceneObject()->GetComponent<UI::RectTransform>()->pivot().x);
        }
        return xs;
    }
    bool TakesTouches(const Views::PivotStackLayout& stack, std::size_t card) const {
        return stack.transform()
            ->GetChild(card)
            ->sceneObject()
            ->GetComponent<UI::CanvasGroup>()
            ->blocksRaycasts;
    }

    UI::Button* button = nullptr;
    std::vector<bool> heard;
};

TEST_F(PivotStackTest, OneCardStaysUnfoldedAndIgnoresFoldAndUnfold) {
    Views::PivotStackLayout& stack = MakeStack(1);
    Run(0.1f);
    stack.Fold();
    stack.Unfold();
    Run(1.0f);
    EXPECT_TRUE(stack.isAnimationsDisabled());
    // With one card the `unfold` flag stays false while listeners are told true, so the two must
    // not be treated as the same thing.
    EXPECT_FALSE(stack.unfold);
    ASSERT_FALSE(heard.empty());
    for (bool unfolded : heard) {
        EXPECT_TRUE(unfolded);
    }
    EXPECT_EQ(PivotsX(stack), std::vector<float>{0.5f});
}

TEST_F(PivotStackTest, FoldedCardsStepFromTheLastAndRippleAfterTheInterval) {
    Views::PivotStackLayout& stack = MakeStack(3);
    Run(0.1f);
    std::vector<float> xs = PivotsX(stack);
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_NEAR(xs[0], 0.6f, 1e-5f);
    EXPECT_NEAR(xs[1], 0.55f, 1e-5f);
    EXPECT_NEAR(xs[2], 0.5f, 1e-5f);
    // 1.5 s in, the first card nudges out by 0.1 and back over 0.4 s; the last starts 0.3 s later.
    Run(1.5f);
    // This is 1.6 s in: the first card is 0.1 s into its nudge and the last has not begun its own.
    EXPECT_GT(PivotsX(stack)[0], 0.62f);
    EXPECT_NEAR(PivotsX(stack)[2], 0.5f, 1e-5f);
    Run(0.5f);
    // At 2.1 s the first card's nudge, from 1.5 to 1.9 s, is over, while the last card's, from 1.8
    // to 2.2 s, is still running.
    EXPECT_NEAR(PivotsX(stack)[0], 0.6f, 1e-5f);
    EXPECT_GT(PivotsX(stack)[2], 0.52f);
}

TEST_F(PivotStackTest, AnUnfoldFoldsAgainAfterItsWaitAndAClickInTheWaitFoldsAtOnce) {
    Views::PivotStackLayout& stack = MakeStack(3, true);
    Run(0.1f);
    EXPECT_FALSE(TakesTouches(stack, 0));
    button->onClick.Invoke();
    EXPECT_TRUE(stack.unfold);
    // Touches are let through at the click itself, before a frame of the animation has run.
    EXPECT_TRUE(TakesTouches(stack, 0));
    Run(0.55f);
    EXPECT_NEAR(PivotsX(stack)[0], 0.5f + 2.2f, 1e-4f);
    // This ends 3.45 s after the click with the stack still open; the next 0.2 s must contain the
    // automatic fold.
    Run(2.9f);
    EXPECT_TRUE(stack.unfold);
    Run(0.2f);
    EXPECT_FALSE(stack.unfold);
    EXPECT_FALSE(TakesTouches(stack, 1));

    button->onClick.Invoke();
    Run(1.0f);
    ASSERT_TRUE(stack.unfold);
    button->onClick.Invoke();
    EXPECT_FALSE(stack.unfold);
    Run(0.4f);
    EXPECT_NEAR(PivotsX(stack)[0], 0.6f, 1e-4f);
    // The pending fold of the unfold was dropped: a new unfold is not folded by it.
    button->onClick.Invoke();
    // It is now 1.0 + 0.4 + 2.8 = 4.2 s since the interrupted unfold, past the time of its own
    // fold, but only 2.8 s since the new one. Had the old fold stayed pending, the stack would be
    // closed here.
    Run(2.8f);
    EXPECT_TRUE(stack.unfold);
}

class AdjustHeightTest : public WindowsTest::WindowFixture {};

TEST_F(AdjustHeightTest, ThePreferredHeightSumsTheChildrenWithSpacingUpToTheMaximum) {
    struct Case {
        std::vector<float> heights;
        float maxHeight;
        float expected;
    };
    // Spacing is counted once per child, not once per gap: two rows give 2 * (100 + 10) = 220.
    // Three would give 330 and are cut to 250, and no rows give 0.
    const Case cases[] = {
        {{100.0f, 100.0f, 100.0f}, 250.0f, 250.0f},
        {{100.0f, 100.0f}, 250.0f, 220.0f},
        {{}, 250.0f, 0.0f},
    };
    for (const Case& test : cases) {
        Engine::SceneObject* area = MakeUiObject("Area");
        area->SetActive(false);
        Engine::SceneObject* content = MakeUiObject("Content", area);
        content->AddComponent<UI::VerticalLayoutGroup>()->spacing = 10.0f;
        for (float height : test.heights) {
            MakeUiObject("Row", content)->GetComponent<UI::RectTransform>()->SetSizeDelta({100.0f, height});
        }
        auto* element = area->AddComponent<UI::LayoutElement>();
        auto* adjust = area->AddComponent<Views::AdjustLayoutPreferredHeight>();
        adjust->content = content->GetComponent<UI::RectTransform>();
        adjust->maxHeight = test.maxHeight;
        area->SetActive(true);
        Run(0.05f);
        EXPECT_FLOAT_EQ(element->preferredHeightValue, test.expected) << test.heights.size() << " rows";
    }
}

} // namespace
