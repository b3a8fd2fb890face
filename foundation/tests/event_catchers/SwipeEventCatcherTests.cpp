/*
 * Checks how pointer movement on the catcher becomes a swipe speed, and how that speed fades for
 * each listener after release. Down, Move and Up call the catcher directly and only place the
 * pointer; the speed is worked out in the swipe's Tick, which follows a stepped frame. While held,
 * a movement is sent out as measured. After release, each listener's own drag and stop speed
 * shrink it until it reaches zero and the calls end. The rest covers paused time, listener order,
 * removal and lifetime.
 */
#include "CatcherFixture.h"

#include "foundation/event_catchers/SwipeEventCatcher.h"
#include "platform/engine/core/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using CatcherTests::PointerAt;
using Engine::Vector2;
using OrvelCore::Game::Tools::EventCatcherService::SwipeEventCatcher;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps every speed it is given.
struct SpeedLog {
    std::vector<Vector2> speeds;
    void OnSpeed(const Vector2& speed) { speeds.push_back(speed); }
    // Binds the object and the method instead of a lambda, so two calls on the same log give equal
    // callbacks and RemoveListener can find the one added earlier.
    SwipeEventCatcher::SwipeAction action() { return {this, &SpeedLog::OnSpeed}; }
};

class SwipeTest : public CatcherTests::CatcherFixture {
protected:
    SwipeTest() {
        // Construct connects to the catcher, so the catcher has to be set first.
        swipe.eventCatcher = catcher;
        swipe.Construct();
    }
    // The time scale outlives a test, so it is restored here even when a test ends early.
    ~SwipeTest() override { Engine::Time::SetTimeScale(1.0f); }

    void Down(Vector2 at) {
        UI::PointerEventData pointer = PointerAt(1, at);
        catcher->OnPointerDown(pointer);
    }
    void Move(Vector2 to) {
        UI::PointerEventData pointer = PointerAt(1, to);
        catcher->OnDrag(pointer);
    }
    void Up(Vector2 at) {
        UI::PointerEventData pointer = PointerAt(1, at);
        catcher->OnPointerUp(pointer);
    }
    // A frame of `seconds`, then the swipe's tick.
    void Tick(float seconds = 0.1f) {
        // The frame goes first, so the tick measures the movement against the time of the frame
        // just stepped.
        Frame(seconds);
        swipe.Tick();
    }

    SwipeEventCatcher swipe;
    SpeedLog log;
};

TEST_F(SwipeTest, MovementBecomesSpeedInCatcherUnitsPerSecondOverAHundred) {
    canvas->SetScaleFactor(2.0f); // the catcher spans 400 canvas units of the 800 pixels
    swipe.AddListener(log.action(), 5.0f, 0.0f);
    Frame();
    Down({100, 100});
    EXPECT_TRUE(swipe.isPressed);
    EXPECT_FLOAT_EQ(swipe.pressTime, Engine::Time::time());
    // The press itself sends a zero speed before there is any movement.
    EXPECT_THAT(log.speeds, ElementsAre(Vector2(0, 0)));
    Move({140, 120});
    // 40 x 20 pixels are 20 x 10 canvas units at a factor of 2; over 0.1 s and divided by 100 that
    // gives (2, 1).
    Tick(0.1f);
    EXPECT_EQ(swipe.swipeDistance, Vector2(20, 10));
    EXPECT_FLOAT_EQ(swipe.swipeSpeed.x, 2.0f);
    EXPECT_FLOAT_EQ(swipe.swipeSpeed.y, 1.0f);
    EXPECT_EQ(log.speeds.back(), swipe.swipeSpeed);
    Tick(0.1f);
    EXPECT_EQ(log.speeds.size(), 2U) << "no movement, no dispatch while held";
}

TEST_F(SwipeTest, AfterTheReleaseEachListenerSpeedDiesAwayByItsDrag) {
    struct Case {
        float drag;
        float stopSpeed;
        std::vector<Vector2> afterRelease;
    };
    const Case cases[] = {
        // k = 1 - 0.1 * 5 = 0.5 a frame.
        {5.0f, 0.0f, {{4, 2}, {2, 1}, {1, 0.5f}, {0.5f, 0.25f}, {0.25f, 0.125f}, {0.125f, 0.0625f}}},
        // k clamps to 0: one call of zero, then silence.
        {20.0f, 0.0f, {{0, 0}}},
        // An axis at or below the stop speed becomes 0; the whole speed at zero ends the calls.
        {5.0f, 1.0f, {{4, 2}, {2, 0}, {0, 0}}},
    };
    // The swipe catcher is declared after its listener, so it is destroyed first and never holds a
    // callback to a log that is gone.
    for (const Case& c : cases) {
        SpeedLog listener;
        SwipeEventCatcher own;
        own.eventCatcher = catcher;
        own.Construct();
        own.AddListener(listener.action(), c.drag, c.stopSpeed);
        Down({0, 0});
        Move({80, 40}); // speed (8, 4): 80 px in 0.1 s over 100
        Frame();
        own.Tick();
        Up({80, 40});
        // Drops the zero of the press and the (8, 4) sent while held, leaving just the decay. With
        // drag 5 and stop speed 1 that is (4, 2), then (2, 1) whose y is at the limit and becomes
        // 0, then (1, 0) whose x does the same.
        listener.speeds.clear();
        for (int frame = 0; frame < 6; ++frame) {
            Frame();
            own.Tick();
        }
        // The first frame after the release still shows the last movement's decay from (8, 4).
        EXPECT_EQ(listener.speeds, c.afterRelease) << "drag " << c.drag << ", stop " << c.stopSpeed;
        EXPECT_FALSE(own.isPressed);
        heard.clear();
    }
}

TEST_F(SwipeTest, TheReleaseFrameDispatchesTheLastMovementThenTheFirstDecay) {
    swipe.AddListener(log.action(), 5.0f, 0.0f);
    Down({0, 0});
    Move({80, 0});
    Up({80, 0});
    // The release came before this tick, so the one tick both samples the movement, 80 / 0.1 / 100
    // = 8, and applies the first decay, 8 * 0.5 = 4.
    Tick();
    EXPECT_THAT(log.speeds, ElementsAre(Vector2(0, 0), Vector2(8, 0), Vector2(4, 0)));
}

TEST_F(SwipeTest, APressWithoutListenersIsIgnored) {
    Down({10, 10});
    EXPECT_FALSE(swipe.isPressed);
    // -1 means that no press has been taken; a press ignored for want of listeners leaves no
    // movement to measure either.
    EXPECT_EQ(swipe.pressTime, -1.0f);
    Move({50, 50});
    Tick();
    EXPECT_EQ(swipe.swipeDistance, Vector2(0, 0));
}

TEST_F(SwipeTest, APausedFrameTakesNoSampleAndTheNextFrameTakesTheWholeMovement) {
    swipe.AddListener(log.action(), 5.0f, 0.0f);
    Down({0, 0});
    Move({30, 0});
    // With a time scale of 0 the frame has no duration to divide the movement by, so the tick must
    // skip it.
    Engine::Time::SetTimeScale(0.0f);
    Tick();
    EXPECT_THAT(log.speeds, ElementsAre(Vector2(0, 0)));
    for (const Vector2& speed : log.speeds) {
        EXPECT_TRUE(std::isfinite(speed.x) && std::isfinite(speed.y));
    }
    Engine::Time::SetTimeScale(1.0f);
    Move({50, 0});
    // The unsampled 30 pixels are not lost: the next tick measures from 0 to 50, and 50 / 0.1 /
    // 100 = 5.
    Tick();
    EXPECT_THAT(log.speeds, ElementsAre(Vector2(0, 0), Vector2(5, 0)));
}

TEST_F(SwipeTest, ListenersAreCalledLastAddedFirstAndFoundAgainByAnEqualCallback) {
    SpeedLog first;
    SpeedLog second;
    std::vector<int> order;
    swipe.AddListener([&](const Vector2&) { order.push_back(1); }, 1.0f, 0.0f);
    swipe.AddListener([&](const Vector2&) { order.push_back(2); }, 1.0f, 0.0f);
    swipe.Dispatch({1, 1});
    EXPECT_THAT(order, ElementsAre(2, 1));

    swipe.AddListener(first.action(), 1.0f, 0.0f);
    swipe.AddListener(second.action(), 1.0f, 0.0f);
    swipe.RemoveListener(first.action());
    // Removing an absent listener does nothing, so the two lambdas and `second` remain, which
    // makes 3.
    swipe.RemoveListener(first.action());
    EXPECT_EQ(swipe.listenerCount(), 3U);
    swipe.Dispatch({2, 2});
    EXPECT_THAT(first.speeds, IsEmpty());
    EXPECT_THAT(second.speeds, ElementsAre(Vector2(2, 2)));
}

TEST_F(SwipeTest, ACallbackMayRemoveListenersWhileTheSpeedsGoOut) {
    SpeedLog removed;
    swipe.AddListener(removed.action(), 5.0f, 0.0f);
    // Added last and so called first, this removes the other listener before its turn in the same
    // dispatch.
    swipe.AddListener([&](const Vector2&) { swipe.RemoveListener(removed.action()); }, 5.0f, 0.0f);
    swipe.Dispatch({1, 0});
    EXPECT_THAT(removed.speeds, IsEmpty()) << "removed before its turn";
    Tick();
    EXPECT_EQ(swipe.listenerCount(), 1U);
}

TEST_F(SwipeTest, ACatcherThatOutlivesTheSwipeCatcherCallsNothingOfIt) {
    {
        // The inner scope destroys the swipe catcher before the pointer events arrive, while the
        // fixture's own recorders stay connected.
        SwipeEventCatcher shortLived;
        shortLived.eventCatcher = catcher;
        shortLived.Construct();
        shortLived.AddListener(log.action(), 5.0f, 0.0f);
    }
    Down({10, 10});
    Up({10, 10});
    EXPECT_THAT(heard, ElementsAre("down #1", "up #1"));
}

} // namespace
