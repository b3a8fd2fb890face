/*
 * Tests tasks that wait on delays, frames, other tasks and completion sources. Values and
 * exceptions travel from the awaited task to its awaiter, and an exception that nobody takes up
 * ends in the error log. The tests step the world to let time pass, while setting a source's
 * result resumes its awaiter without a frame. The last part covers tasks whose world or source
 * goes away before they finish.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "platform/engine/tasks/Delay.h"
#include "platform/engine/tasks/Task.h"
#include "platform/engine/tests/FrameToken.h"
#include "platform/log/Log.h"

namespace {

using Engine::Task;
using Engine::TaskCompletionSource;

class EngineTasks : public ::testing::Test {
protected:
    Engine::World world;
};

Task<int> AfterDelay(float seconds, int value) {
    co_await Engine::Delay(seconds);
    co_return value;
}

Task<> Sum(std::vector<int>& out) {
    int first = co_await AfterDelay(0.5f, 1);
    out.push_back(first);
    int second = co_await AfterDelay(0.0f, 2);
    out.push_back(second);
}

TEST_F(EngineTasks, RealTimeDelaysIgnoreTheTimeScale) {
    std::vector<int> out;
    Engine::Time::SetTimeScale(0.0f);
    Task<> task = Sum(out);
    EXPECT_FALSE(task.isCompleted());
    world.RunFor(0.4f);
    EXPECT_TRUE(out.empty());
    // 0.4 s is short of the 0.5 s delay; 0.15 s more makes 0.55 s. The zero delay that follows
    // also ends within this run, so both values arrive.
    world.RunFor(0.15f);
    EXPECT_EQ((std::vector<int>{1, 2}), out);
    EXPECT_TRUE(task.isCompleted());
}

Task<std::string> Awaiting(TaskCompletionSource<std::string>& source, int& frameSeen) {
    std::string text = co_await source.task();
    frameSeen = Engine::Time::frameCount();
    co_return text + "!";
}

TEST_F(EngineTasks, CompletionSourceResumesItsAwaiter) {
    TaskCompletionSource<std::string> source;
    int frameSeen = -1;
    Task<std::string> task = Awaiting(source, frameSeen);
    world.RunFrames(3);
    EXPECT_FALSE(task.isCompleted());
    // Asking for a result too early throws instead of blocking until there is one.
    EXPECT_THROW(static_cast<void>(task.result()), std::logic_error);
    EXPECT_TRUE(source.SetResult("done"));
    EXPECT_FALSE(source.SetResult("again"));
    // No frame has run since SetResult, so the awaiter was resumed inside that call, in frame 3.
    // The refused second call changes nothing.
    EXPECT_EQ(3, frameSeen);
    EXPECT_EQ("done!", task.result());
}

Task<> Fails() {
    co_await Engine::NextFrameAsync{};
    throw std::runtime_error("broken task");
}

Task<> CatchesFailure(bool& caught) {
    try {
        // The exception is rethrown at this await, which also counts as taking it up, so it is not
        // logged.
        co_await Fails();
    } catch (const std::runtime_error&) {
        caught = true;
    }
}

TEST_F(EngineTasks, AwaitedFailureReachesTheAwaiterAndIsNotLogged) {
    Log::Capture capture;
    bool caught = false;
    Task<> task = CatchesFailure(caught);
    world.RunFrames(1);
    EXPECT_TRUE(caught);
    EXPECT_TRUE(task.isCompleted());
    EXPECT_FALSE(task.isFaulted());
    EXPECT_EQ(0u, capture.Count(Log::Level::Error));
}

TEST_F(EngineTasks, UnobservedFailureIsLoggedAsAnError) {
    Log::Capture capture;
    Fails(); // fire and forget
    world.RunFrames(1);
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "broken task"));

    capture.Clear();
    {
        // The log entry waits for the last holder: a held task keeps its failure readable, and
        // only dropping it unread at the end of this scope reports it.
        Task<> kept = Fails();
        world.RunFrames(1);
        EXPECT_TRUE(kept.isFaulted());
        EXPECT_EQ(0u, capture.Count(Log::Level::Error)); // still held: it may yet be read
    }
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "broken task"));
}

TEST_F(EngineTasks, PendingTasksAreDroppedWhenTheWorldShutsDown) {
    Task<int> pending;
    {
        Engine::World inner;
        pending = AfterDelay(10.0f, 5);
    }
    // The handle outlives the world that would have ended its delay, and can still be asked: the
    // task simply never completed.
    EXPECT_FALSE(pending.isCompleted());
}

Task<int> AwaitSource(TaskCompletionSource<int>& source, int& alive) {
    EngineTests::FrameToken token(alive);
    co_return co_await source.task() + 1;
}

TEST_F(EngineTasks, AwaiterOfASourceDroppedWithoutAResultIsReleased) {
    int alive = 0;
    Task<int> task;
    {
        // The source dies at the end of this scope with no result set. The waiting frame is
        // destroyed, which brings the counter to 0, while the task outside the scope stays
        // incomplete.
        TaskCompletionSource<int> source;
        task = AwaitSource(source, alive);
        world.RunFrames(1);
        EXPECT_EQ(1, alive);
    }
    world.RunFrames(1);
    EXPECT_FALSE(task.isCompleted());
    EXPECT_EQ(0, alive);
}

TEST_F(EngineTasks, CallbacksRunOnCompletion) {
    TaskCompletionSource<> source;
    int calls = 0;
    source.task().OnCompleted([&] { ++calls; });
    source.SetResult();
    // The source is already complete, so this callback runs at once, while the first one ran with
    // SetResult; no frame is needed for either.
    source.task().OnCompleted([&] { ++calls; });
    EXPECT_EQ(2, calls);
    EXPECT_EQ(7, Task<int>::FromResult(7).result());
}

} // namespace
