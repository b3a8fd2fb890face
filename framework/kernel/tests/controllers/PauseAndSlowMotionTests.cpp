/*
 * Checks the two controllers that change the global time scale: one pauses while at least one
 * pauser remains and eases back on resume, the other slows time and scales the physics step with
 * it. The tests advance the world in real seconds and read the scale part-way through an ease and
 * after it. Several of them make sure that no ease survives a new call, a disposal or a
 * destructor, since a leftover one would overwrite later values.
 */
#include "framework/kernel/controllers/PauseController.h"
#include "framework/kernel/controllers/SlowMotionController.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/tween/Runner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

using OrvelCore::Game::Controllers::PauseController;
using OrvelCore::Game::Controllers::SlowMotionController;

class TimeControllersTest : public ::testing::Test {
protected:
    // Tweens live in a shared runner and not in the controllers, so an ease that is still going
    // would carry over into the next test.
    void TearDown() override { Tween::Runner::shared().KillAll(); }

    Engine::World world;
    Log::Capture log;
};

TEST_F(TimeControllersTest, PauseHoldsWhileAnyPauserRemainsAndEasesBackOverOneRealSecond) {
    PauseController pause;
    int paused = 0;
    int resumed = 0;
    pause.onPause.On([&paused] { ++paused; });
    pause.onResume.On([&resumed] { ++resumed; });
    int a = 0;
    const std::string b = "window";

    pause.Pause(&a);
    // Pausers may be identified by address or by text. This second one finds the game already
    // paused, and onPause is still raised, hence the count of 2.
    pause.Pause(b);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(paused, 2);
    pause.Resume(&a);
    EXPECT_TRUE(pause.paused());
    EXPECT_EQ(resumed, 0);
    EXPECT_FALSE(log.Contains("Game Resume"));

    pause.Resume(b);
    EXPECT_FALSE(pause.paused());
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(log.Contains(Log::Level::Info, "Game Resume"));
    // The ease lasts one real second and must advance although the scale starts at 0. Half-way the
    // value lies between the ends; after 1.1 s in all it is exactly 1.
    world.RunFor(0.5f);
    const float halfway = Engine::Time::timeScale();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    world.RunFor(0.6f);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(TimeControllersTest, PauserIsCountedOnceAndAnUnknownResumeStillResumes) {
    PauseController pause;
    int a = 0;
    pause.Pause(&a);
    // A repeated id is stored once, so the single Resume below is enough to end the pause.
    pause.Pause(&a);
    EXPECT_EQ(log.Count(Log::Level::Info), 2u) << "every call logs";
    pause.Resume(&a);
    EXPECT_FALSE(pause.paused());

    int resumed = 0;
    pause.onResume.On([&resumed] { ++resumed; });
    pause.Resume(42);
    EXPECT_EQ(resumed, 1) << "a resume of an id that never paused runs the whole resume";
}

TEST_F(TimeControllersTest, PauseDuringTheResumeEaseStopsItAtOnce) {
    PauseController pause;
    pause.Pause(1);
    pause.Resume(1);
    // Stops part-way through the ease, so that the next Pause has something to interrupt.
    world.RunFor(0.3f);
    ASSERT_GT(Engine::Time::timeScale(), 0.0f);
    pause.Pause(2);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f);
    // Longer than the 0.7 s the ease had left, so one that was still running would have lifted the
    // scale from 0.
    world.RunFor(1.5f);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f) << "the ease is gone";
}

TEST_F(TimeControllersTest, DisposedOrDestroyedPauseControllerLeavesNoEaseBehind) {
    for (const bool destroy : {false, true}) {
        auto pause = std::make_unique<PauseController>();
        pause->Pause(1);
        pause->Resume(1);
        if (destroy) {
            pause.reset();
        } else {
            pause->Dispose();
        }
        // Set by hand after the controller is gone. An ease left behind would pull the value
        // towards 1 during the next 1.5 s.
        Engine::Time::SetTimeScale(0.25f);
        world.RunFor(1.5f);
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.25f) << (destroy ? "destroyed" : "disposed");
    }
}

TEST_F(TimeControllersTest, ScaleToSetsTimeScaleAndPhysicsStepTogether) {
    struct Case {
        float factor;
        float timeScale;
        float step;
    };
    // The factor is limited to 0..1 and the step is 0.02 times the result: 0.5 gives 0.01, and 2
    // counts as 1 and keeps 0.02. For -1 and 0 the scale is 0, but the step stays at 0.02.
    const Case cases[] = {
        {0.5f, 0.5f, 0.01f}, {2.0f, 1.0f, 0.02f}, {-1.0f, 0.0f, 0.02f}, {0.0f, 0.0f, 0.02f}};
    SlowMotionController slow;
    for (const Case& c : cases) {
        // Both values are static, so each case has to start from the same normal speed and step.
        Engine::Time::SetTimeScale(1.0f);
        Engine::Time::SetFixedDeltaTime(0.02f);
        slow.ScaleTo(c.factor);
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), c.timeScale) << c.factor;
        EXPECT_FLOAT_EQ(Engine::Time::fixedDeltaTime(), c.step) << c.factor;
    }
    EXPECT_EQ(log.Count(Log::Level::Error), 0u) << "a factor of 0 keeps the step instead of asking for 0";
}

TEST_F(TimeControllersTest, NanFactorIsRefusedWithAnError) {
    SlowMotionController slow;
    slow.ScaleTo(0.5f);
    slow.ScaleTo(std::numeric_limits<float>::quiet_NaN());
    // Both forms of the call must refuse NaN, which a plain range limit would let through because
    // comparisons with it are false. The 0.5 set before stays, with its step of 0.01.
    slow.ScaleTo(std::numeric_limits<float>::quiet_NaN(), 1.0f, 1.0f);
    EXPECT_EQ(log.Count(Log::Level::Error), 2u);
    world.RunFor(3.0f);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(Engine::Time::fixedDeltaTime(), 0.01f);
}

TEST_F(TimeControllersTest, EasesToTheFactorHoldsThenReturnsAfterTheDelay) {
    SlowMotionController slow;
    // Eases to 0.2 over 0.5 s, holds for 1 s and returns over another 0.5 s. The checks fall at
    // 0.55 s, 1.45 s, 1.75 s and 2.15 s: arrived, holding, returning, finished.
    slow.ScaleTo(0.2f, 0.5f, 1.0f);
    world.RunFor(0.55f);
    EXPECT_NEAR(Engine::Time::timeScale(), 0.2f, 1e-4f);
    // The step follows the scale: 0.02 times 0.2 is 0.004.
    EXPECT_NEAR(Engine::Time::fixedDeltaTime(), 0.004f, 1e-5f);
    world.RunFor(0.9f); // 1.45 s after the call
    EXPECT_NEAR(Engine::Time::timeScale(), 0.2f, 1e-4f);
    world.RunFor(0.3f); // 1.75 s: easing back
    EXPECT_GT(Engine::Time::timeScale(), 0.2f);
    EXPECT_LT(Engine::Time::timeScale(), 1.0f);
    world.RunFor(0.4f);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Engine::Time::fixedDeltaTime(), 0.02f);
}

TEST_F(TimeControllersTest, NewScaleReplacesTheEaseAndTheDelayedReturn) {
    SlowMotionController slow;
    slow.ScaleTo(0.2f, 0.5f, 0.5f);
    world.RunFor(0.2f);
    // Replaces the first call 0.2 s into its ease. Without a delay argument the new factor holds;
    // the first call's return would have begun at 1.0 s, well inside the 2 s run below.
    slow.ScaleTo(0.6f, 0.2f);
    world.RunFor(2.0f);
    EXPECT_NEAR(Engine::Time::timeScale(), 0.6f, 1e-4f);
}

TEST_F(TimeControllersTest, DisposedSlowMotionLeavesNoTweenBehind) {
    // Both ways of ending the controller, Dispose and the destructor, have to cancel the ease and
    // the delayed return.
    for (const bool destroy : {false, true}) {
        auto slow = std::make_unique<SlowMotionController>();
        slow->ScaleTo(0.2f, 0.5f, 0.5f);
        if (destroy) {
            slow.reset();
        } else {
            slow->Dispose();
        }
        Engine::Time::SetTimeScale(1.0f);
        world.RunFor(2.0f);
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f) << (destroy ? "destroyed" : "disposed");
    }
}

} // namespace
