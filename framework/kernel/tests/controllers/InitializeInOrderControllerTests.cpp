/*
 * Checks a controller that collects start-up callbacks and runs them by ascending order a short
 * real-time wait after Initialize. Initialize also sets a mark: a callback added before it is
 * queued, and one added later runs at once or is dropped with an error. The fixture's callbacks
 * append their names to a list, and the tests advance the world's clock to see when and in which
 * order they ran.
 */
#include "TestLevel.h"

#include "foundation/di/ContainerExtensions.h"
#include "framework/kernel/controllers/InitializeInOrderController.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using OrvelCore::Game::Controllers::InitializeInOrderController;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class InitializeInOrderControllerTest : public ::testing::Test {
protected:
    // Makes a callback that appends the name when it runs. It captures the fixture, so it must not
    // be called after the test has ended.
    std::function<void()> Record(std::string name) {
        return [this, name] { calls.push_back(name); };
    }

    Engine::World world;
    InitializeInOrderController controller;
    std::vector<std::string> calls;
};

TEST_F(InitializeInOrderControllerTest, RunsByAscendingOrderWithTiesInRegistrationOrderAfterTheWait) {
    controller.Add(Record("100000"), 100000);
    controller.Add(Record("1000 first"), 1000);
    controller.Add(Record("10000"), 10000);
    controller.Add(Record("1000 second"), 1000);
    controller.Initialize();
    EXPECT_THAT(calls, IsEmpty());
    // The wait has to end between 0.08 s and 0.13 s after Initialize: nothing has run here, and
    // everything has after the next 0.05 s.
    world.RunFor(0.08f);
    EXPECT_THAT(calls, IsEmpty());
    world.RunFor(0.05f);
    EXPECT_THAT(calls, ElementsAre("1000 first", "1000 second", "10000", "100000"));
    // More time must not run the queue again; the count stays at 4.
    world.RunFor(0.5f);
    EXPECT_EQ(calls.size(), 4U);
}

TEST_F(InitializeInOrderControllerTest, WaitIsRealTimeAndNotStoppedByPause) {
    controller.Add(Record("a"), 1);
    // Scaled time stands still from here on, so the callback can run only if the wait counts real
    // time.
    Engine::Time::SetTimeScale(0.0f);
    controller.Initialize();
    world.RunFor(0.15f);
    EXPECT_THAT(calls, ElementsAre("a"));
    // The time scale is static state, so it is put back for whatever runs next.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(InitializeInOrderControllerTest, RegistrationsAfterTheMarkRunAtOnce) {
    controller.Add(
        [&] {
            calls.push_back("outer");
            // Runs inside this very call, nested between "outer" and "outer done". Being added
            // during the run, it is not sorted into the queue by its order.
            controller.Add(Record("from inside"), 0);
            calls.push_back("outer done");
        },
        1);
    controller.Add(Record("last"), 2);
    controller.Initialize();
    // The mark is set by Initialize and not by the end of the wait, so this runs before everything
    // queued, and would do so with a higher order too.
    controller.Add(Record("during the wait"), -5);
    EXPECT_THAT(calls, ElementsAre("during the wait"));
    world.RunFor(0.15f);
    EXPECT_THAT(calls, ElementsAre("during the wait", "outer", "from inside", "outer done", "last"));
}

TEST_F(InitializeInOrderControllerTest, LateRegistrationThatAsksNotToRunIsDroppedWithAnError) {
    controller.Initialize();
    Log::Capture log;
    // False refuses the immediate run that a late callback gets by default. Its turn has passed,
    // so it is dropped and the error is the only trace.
    controller.Add(Record("dropped"), 5, false);
    world.RunFor(0.3f);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Initialize stage passed!"));
}

TEST_F(InitializeInOrderControllerTest, WithoutDelayTheRunHappensInsideInitialize) {
    // Zero and negative delays both skip the wait; the world's clock is not advanced in this test.
    for (int delay : {0, -1}) {
        InitializeInOrderController immediate;
        immediate.delay = delay;
        immediate.Add(Record("b"), 2);
        immediate.Add(Record("a"), 1);
        immediate.Initialize();
        EXPECT_THAT(calls, ElementsAre("a", "b")) << "delay " << delay;
        // The list belongs to the fixture and is shared by both passes, so the second needs it
        // empty.
        calls.clear();
    }
}

// A broken start-up step (a tutorial, say) must not keep the level's ready step from running.
TEST_F(InitializeInOrderControllerTest, ACallbackThatThrowsIsLoggedWithItsOrderAndTheRunGoesOn) {
    controller.Add(Record("before"), 1);
    controller.Add([] { throw std::runtime_error("broken tutorial"); }, 1000);
    // An int is no std::exception and carries no text, so only the order can be checked in its log
    // line. A handler for std::exception alone would let it escape and stop the run.
    controller.Add([] { throw 7; }, 1500);
    controller.Add(Record("ready"), 100000);
    Log::Capture log;
    controller.Initialize();
    world.RunFor(0.15f);
    EXPECT_THAT(calls, ElementsAre("before", "ready"));
    EXPECT_TRUE(
        log.Contains(Log::Level::Error,
                     "Unhandled error in the ordered start-up callback of order 1000: broken tutorial"));
    EXPECT_TRUE(
        log.Contains(Log::Level::Error, "Unhandled error in the ordered start-up callback of order 1500"));
    // The failed callbacks are not tried again and the finished ones don't repeat.
    world.RunFor(0.1f);
    EXPECT_THAT(calls, ElementsAre("before", "ready"));
}

TEST_F(InitializeInOrderControllerTest, WithoutEntriesInitializeOnlySetsTheMark) {
    controller.Initialize();
    world.RunFor(0.2f);
    // With nothing queued the mark must still be set, or this callback would wait for a run that
    // never comes.
    controller.Add(Record("now"), 0);
    EXPECT_THAT(calls, ElementsAre("now"));
}

TEST(InitializeInOrderControllerBindingTest, SceneBindingInitializesItAfterTheOtherInitializables) {
    Engine::World world;
    OrvelSignals::SignalHub hub("Scene");
    Di::Container container("GameScene");
    container.Bind<OrvelSignals::SignalHub>().FromInstance(&hub);
    container.Bind<OrvelCore::Game::Levels::Level>().FromInstance(OrvelCore::Game::Levels::CreateTestLevel());
    OrvelCore::Tools::Extensions::ContainerExtensions::BindDefault<InitializeInOrderController>(container)
        .WithInitializationOrder(1000000);
    container.Start();
    std::vector<std::string> calls;
    // The container's start has already called Initialize, so the callback runs within Add and the
    // world's clock need not advance.
    container.Resolve<InitializeInOrderController>().Add([&] { calls.push_back("late"); }, 0, true);
    EXPECT_THAT(calls, ElementsAre("late"));
}

} // namespace
