/*
 * Checks a runner that starts coroutines on a host object and files them under ids, so that all
 * routines of an id can be stopped together. The test coroutine notes each frame it runs and,
 * separately, that it reached its end, which tells a finished routine from a stopped one. The
 * tests follow a routine from its start through its removal from the id's list, and cover
 * cancelled starts, disposal, and the loss of either the host or the runner.
 */
#include "foundation/behaviours/EngineEventProvider.h"
#include "framework/kernel/controllers/RoutineRunner.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/routines/Routine.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using OrvelCore::Game::Controllers::RoutineRunner;
using OrvelCore::Game::Misc::EngineEventProvider;
using ::testing::ElementsAre;

class RoutineRunnerTest : public ::testing::Test {
protected:
    RoutineRunnerTest() {
        host = Engine::SceneObject::Create("EngineEventProvider")->AddComponent<EngineEventProvider>();
        // Routines run on this host, so it has to be set before the first Run.
        runner.uep = host;
    }

    // Counts its frames into steps until it has run `frames` of them.
    Engine::Routine Counting(std::string name, int frames) {
        // The name is noted before each wait, so a routine of 2 frames leaves two steps and
        // reaches ended only when it is resumed after the second wait. A stopped routine never
        // gets that far.
        for (int i = 0; i < frames; ++i) {
            steps.push_back(name);
            co_await Engine::NextFrame{};
        }
        ended.push_back(name);
    }

    // Declared first, so it exists when the constructor creates the host and is destroyed only
    // after the runner.
    Engine::World world;
    Log::Capture log;
    EngineEventProvider* host = nullptr;
    RoutineRunner runner;
    std::vector<std::string> steps;
    std::vector<std::string> ended;
};

TEST_F(RoutineRunnerTest, RoutineRunsOnTheHostAndLeavesItsIdsListWhenItEnds) {
    const std::string owner = "owner";
    const Engine::RoutineHandle handle = runner.Run(owner, Counting("r", 2), std::string("label"));
    EXPECT_TRUE(handle.running());
    ASSERT_EQ(runner.routinesOf(owner).size(), 1u);
    EXPECT_EQ(runner.routinesOf(owner).front().label, "label");
    world.RunFrames(3);
    EXPECT_THAT(ended, ElementsAre("r"));
    // The finished routine leaves the list, but its id stays known.
    EXPECT_TRUE(runner.knows(owner));
    EXPECT_TRUE(runner.routinesOf(owner).empty());
}

TEST_F(RoutineRunnerTest, IdsAreKeyedByValueForTextsAndNumbersAndByIdentityForObjects) {
    int first = 0;
    int second = 0;
    runner.Run(std::string("a"), Counting("text", 5));
    runner.Run(7, Counting("number", 5));
    runner.Run(&first, Counting("object", 5));
    EXPECT_EQ(runner.routinesOf("a").size(), 1u);
    // A long finds the routine filed under an int, so integers of equal value share a key.
    EXPECT_EQ(runner.routinesOf(7L).size(), 1u);
    EXPECT_EQ(runner.routinesOf(&first).size(), 1u);
    // Both variables hold 0; only their addresses differ, and the address is the key.
    EXPECT_FALSE(runner.knows(&second));
    runner.Stop(std::string_view("a"));
    runner.Stop(7.0); // a number of another type is another key
    world.RunFrames(1);
    EXPECT_TRUE(runner.routinesOf("a").empty());
    EXPECT_EQ(runner.routinesOf(7).size(), 1u);
}

TEST_F(RoutineRunnerTest, SingleRoutineStopsTheBusyIdsRoutinesWithAWarning) {
    runner.Run("id", Counting("r1", 10), std::string("A"), true);
    world.RunFrames(1);
    // The last argument asks for a single routine, so r1 is stopped before r2 starts.
    runner.Run("id", Counting("r2", 2), std::string("B"), true);
    ASSERT_EQ(log.Count(Log::Level::Warning), 1u);
    const std::string& warning = log.entries().back().message;
    const auto b = warning.find("B");
    // Each search begins where the last one matched, which fixes the order in the message: new
    // label, id, old label. A failed search gives npos, and searching from there fails too.
    const auto id = warning.find("id", b);
    const auto a = warning.find("A", id);
    EXPECT_TRUE(b != std::string::npos && id != std::string::npos && a != std::string::npos) << warning;
    world.RunFrames(5);
    EXPECT_THAT(ended, ElementsAre("r2"));
    EXPECT_TRUE(runner.routinesOf("id").empty());
}

TEST_F(RoutineRunnerTest, StopStopsEveryRoutineOfTheIdAndKeepsTheKey) {
    runner.Run("id", Counting("a", 10));
    runner.Run("id", Counting("b", 10));
    runner.Run("other", Counting("c", 3));
    runner.Stop("id");
    // Stopping an id that was never used is harmless and must not create its key.
    runner.Stop("unknown");
    world.RunFrames(5);
    EXPECT_THAT(ended, ElementsAre("c"));
    EXPECT_TRUE(runner.knows("id"));
    EXPECT_FALSE(runner.knows("unknown"));
}

TEST_F(RoutineRunnerTest, RunNextFrameGivesTheHandleOnlyAfterTheFrame) {
    // Returns a callable and not a handle, because the routine does not exist until the next
    // frame. Asked before that, it gives a handle that is not running.
    const auto handle = runner.RunNextFrame("id", Counting("r", 5));
    EXPECT_FALSE(handle().running());
    EXPECT_TRUE(steps.empty());
    world.RunFrames(1);
    EXPECT_TRUE(handle().running());
    EXPECT_EQ(runner.routinesOf("id").size(), 1u);
}

TEST_F(RoutineRunnerTest, StopAndDisposeCancelAWaitingStart) {
    const auto stopped = runner.RunNextFrame("id", Counting("stopped", 2));
    // The routine is not in the id's list yet, so Stop also has to cancel starts that are still
    // waiting. Dispose below must do the same.
    runner.Stop("id");
    const auto disposed = runner.RunNextFrame("other", Counting("disposed", 2));
    runner.Dispose();
    world.RunFrames(4);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(stopped().running());
    EXPECT_FALSE(disposed().running());
}

TEST_F(RoutineRunnerTest, DisposeStopsEveryRoutineAndLaterRunsOnlyLog) {
    runner.Run("a", Counting("a", 10));
    runner.Run(Counting("self", 10));
    runner.Dispose();
    world.RunFrames(3);
    EXPECT_TRUE(ended.empty());
    // Each routine took its first step inside Run, and none followed the disposal: 2 in all.
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_EQ(runner.routinesOf("a").size(), 1u) << "the lists are left as they are";
    // After disposal the routine isn't started: the handle is not running, an error names the id
    // and no step is added.
    EXPECT_FALSE(runner.Run("late", Counting("late", 1)).running());
    EXPECT_TRUE(log.Contains(Log::Level::Error, "late"));
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(RoutineRunnerTest, DisposeAfterTheHostIsGoneDoesNothing) {
    runner.Run("a", Counting("a", 10));
    // The host takes its routines with it, so the disposal below has to notice that it is gone and
    // not reach for it.
    Engine::World::current().DestroyImmediate(host->sceneObject());
    runner.Dispose();
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
}

TEST_F(RoutineRunnerTest, RunnerGoneBeforeItsRoutinesEndIsNotCalledBack) {
    auto local = std::make_unique<RoutineRunner>();
    local->uep = host;
    local->Run("a", Counting("a", 2));
    // The routine belongs to the host and goes on without the runner. Its end would normally
    // update the runner's list, and that step must be skipped here.
    local.reset();
    world.RunFrames(3); // the routine's end would reach the freed runner (AddressSanitizer)
    EXPECT_THAT(ended, ElementsAre("a"));
}

} // namespace
