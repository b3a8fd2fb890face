/*
 * Drives a repeater, a hand and a circle image under a canvas group, through its fades, moves and
 * touch animation by running the world for set times. Show and Hide work on the group's alpha and
 * the object's active state, the moves work on its anchored position, and Touch works on the
 * hand's scale and the circle's alpha. The animated calls return tween handles, which the tests
 * use to tell a started animation from an immediate change.
 */
#include "foundation/event_catchers/EventCatcherRepeater.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/rect/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using OrvelCore::Game::Tools::EventCatcherService::EventCatcherRepeater;

class RepeaterTest : public ::testing::Test {
protected:
    RepeaterTest() {
        auto* canvas = Engine::SceneObject::Create("Canvas");
        canvas->AddComponent<UI::Canvas>();
        auto* object = Engine::SceneObject::Create("Repeater", canvas->transform());
        UI::RectOf(*object);
        group = object->AddComponent<UI::CanvasGroup>();
        repeater = object->AddComponent<EventCatcherRepeater>();
        auto* circle = Engine::SceneObject::Create("Circle", object->transform());
        UI::RectOf(*circle);
        // The images and the default position are assigned by hand and must be in place before
        // Init, which already hides the circle.
        repeater->_imgCircle = circle->AddComponent<UI::Image>();
        auto* hand = Engine::SceneObject::Create("Hand", object->transform());
        UI::RectOf(*hand);
        repeater->_imgHand = hand->AddComponent<UI::Image>();
        repeater->_defaultFromPosition = {10, 20};
        repeater->Init(nullptr);
    }
    void Run(float seconds) { world.RunFor(seconds); }

    Engine::World world;
    UI::CanvasGroup* group = nullptr;
    EventCatcherRepeater* repeater = nullptr;
};

TEST_F(RepeaterTest, InitHidesTheCircle) {
    EXPECT_FALSE(repeater->_imgCircle->sceneObject()->activeSelf());
    EXPECT_EQ(repeater->_imgCircle->color().a, 0.0f);
}

TEST_F(RepeaterTest, ShowAndHideWithoutAnimationAreImmediateAndStartNothing) {
    // Without animation the returned handle is inactive, and the state has changed by the time the
    // call returns.
    EXPECT_FALSE(repeater->Hide(false).IsActive());
    EXPECT_FALSE(repeater->sceneObject()->activeSelf());
    EXPECT_FALSE(repeater->Show(false).IsActive());
    EXPECT_TRUE(repeater->sceneObject()->activeSelf());
    EXPECT_EQ(group->alpha, 1.0f);
}

TEST_F(RepeaterTest, AnimatedHideFadesThenDeactivatesAndAShowCancelsIt) {
    Tween::Tweener hide = repeater->Hide(true);
    EXPECT_TRUE(hide.IsActive());
    // Long enough for the whole fade, whereas the 0.05 s used further down stops in the middle of
    // one.
    Run(0.2f);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(repeater->sceneObject()->activeSelf());

    EXPECT_TRUE(repeater->Show(true).IsActive());
    EXPECT_TRUE(repeater->sceneObject()->activeSelf());
    Run(0.2f);
    EXPECT_EQ(group->alpha, 1.0f);

    repeater->Hide(true);
    Run(0.05f);
    // The immediate show has to end the running fade as well as restore the alpha. A hide left
    // running would go on to deactivate the object when it finished.
    repeater->Show(false);
    Run(0.2f);
    EXPECT_TRUE(repeater->sceneObject()->activeSelf()) << "the earlier fade no longer hides it";
    EXPECT_EQ(group->alpha, 1.0f);
}

TEST_F(RepeaterTest, MovesRunBetweenAnchoredPositions) {
    UI::RectTransform* rect = repeater->rectTransform();
    repeater->MoveTo({0, 0}, {100, 0}, 1.0f);
    // The start position applies at once, before a frame has run.
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(0, 0));
    // The extra 0.05 s over the move's duration leaves room for the last frame to reach the end.
    Run(1.05f);
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(100, 0));
    repeater->MoveToDefault(0.5f);
    Run(0.55f);
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(10, 20));
    repeater->MoveToFromDefault({50, 50}, 0.5f);
    // This move starts from the default position, not from a given one; its argument is the
    // target.
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(10, 20));
    Run(0.55f);
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(50, 50));
}

TEST_F(RepeaterTest, TouchPressesTheHandThenCallsBackAndHidesTheCircle) {
    int touched = 0;
    Tween::Sequence touch = repeater->Touch([&] { ++touched; });
    EXPECT_TRUE(touch.IsActive());
    EXPECT_TRUE(repeater->_imgCircle->sceneObject()->activeSelf());
    // The hand is fully pressed and the circle opaque by now, but the callback waits for a later
    // part of the sequence.
    Run(0.16f);
    EXPECT_NEAR(repeater->_imgHand->transform()->localScale().x, 0.9f, 1e-3f);
    EXPECT_NEAR(repeater->_imgCircle->color().a, 1.0f, 1e-3f);
    EXPECT_EQ(touched, 0);
    // At 0.61 s in total the sequence is over: the hand is back at full size, the circle is
    // inactive, and the callback has run exactly once.
    Run(0.45f);
    EXPECT_EQ(touched, 1);
    EXPECT_NEAR(repeater->_imgHand->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_FALSE(repeater->_imgCircle->sceneObject()->activeSelf());
}

} // namespace
