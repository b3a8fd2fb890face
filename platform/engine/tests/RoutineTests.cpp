/*
 * Tests routines, the coroutines a Host starts, against a world stepped by hand. StartRoutine runs
 * the body up to its first wait; after that the body goes on when the awaited phase, time,
 * condition or other routine lets it. The routines append to a list of strings or raise a counter,
 * and the tests compare these after a known number of frames, so the expected values depend on
 * exactly when a wait is looked at.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "platform/engine/routines/RoutineScheduler.h"
#include "platform/log/Log.h"

namespace {

using Engine::Routine;
using Engine::RoutineHandle;
using Engine::SceneObject;
using ::testing::ElementsAre;

class Host : public Engine::Behaviour {};

class EngineRoutines : public ::testing::Test {
protected:
    EngineRoutines() {
        object = SceneObject::Create("Host");
        host = object->AddComponent<Host>();
    }

    // Members are constructed before the fixture's constructor body runs, so the world already
    // exists when the body creates the host object.
    Engine::World world;
    SceneObject* object;
    Host* host;
    std::vector<std::string> steps;
};

// Waits for three different phases in turn; the frame numbers are written into the list to show in
// which frame each wait ended.
Routine Steps(std::vector<std::string>& out) {
    out.push_back("begin");
    co_await Engine::NextFrame{};
    out.push_back("frame " + std::to_string(Engine::Time::frameCount()));
    co_await Engine::WaitForEndOfFrame{};
    out.push_back("end of frame " + std::to_string(Engine::Time::frameCount()));
    co_await Engine::WaitForFixedUpdate{};
    out.push_back(Engine::Time::inFixedTimeStep() ? "fixed" : "not fixed");
}

TEST_F(EngineRoutines, RunsAtOnceUpToTheFirstWaitThenPerPhase) {
    RoutineHandle handle = host->StartRoutine(Steps(steps));
    EXPECT_THAT(steps, ElementsAre("begin"));
    EXPECT_TRUE(handle.running());
    world.RunFrames(1);
    // A single frame passes two waits: the end-of-frame wait begun during frame 1 is met at the
    // end of that same frame.
    EXPECT_THAT(steps, ElementsAre("begin", "frame 1", "end of frame 1"));
    // This frame includes a fixed step, in which the last wait ends. The body then runs out, so
    // the handle and the scheduler both report nothing running.
    world.Step(0.02f);
    EXPECT_THAT(steps, ElementsAre("begin", "frame 1", "end of frame 1", "fixed"));
    EXPECT_FALSE(handle.running());
    EXPECT_EQ(0u, world.routines().runningCount());
}

Routine Timed(std::vector<std::string>& out) {
    co_await Engine::WaitForSeconds{1.0f};
    out.push_back("scaled");
}

Routine Real(std::vector<std::string>& out) {
    co_await Engine::WaitForSecondsRealtime{1.0f};
    out.push_back("real");
}

TEST_F(EngineRoutines, ScaledWaitsHoldUnderTimeScaleZeroRealOnesDoNot) {
    Engine::Time::SetTimeScale(0.0f);
    host->StartRoutine(Timed(steps));
    host->StartRoutine(Real(steps));
    // Three real seconds pass, but at scale zero the scaled wait gains nothing from them. Back at
    // scale one, 0.9 s is still short of 1 s, and the further 0.2 s brings it to 1.1 s.
    world.RunFor(3.0f);
    EXPECT_THAT(steps, ElementsAre("real"));
    Engine::Time::SetTimeScale(1.0f);
    world.RunFor(0.9f);
    EXPECT_THAT(steps, ElementsAre("real"));
    world.RunFor(0.2f);
    EXPECT_THAT(steps, ElementsAre("real", "scaled"));
}

TEST_F(EngineRoutines, WaitForSecondsResumesOnTheFrameTheTimeIsReached) {
    host->StartRoutine(Timed(steps));
    // At 1/60 s a frame, 59 frames make about 0.983 s and the 60th reaches the full second.
    world.RunFrames(59);
    EXPECT_TRUE(steps.empty());
    world.RunFrames(1);
    EXPECT_THAT(steps, ElementsAre("scaled"));
}

Routine Conditions(bool& gate, std::vector<std::string>& out) {
    // The conditions capture the gate by reference, so they see changes made between frames; the
    // gate has to outlive the routine.
    co_await Engine::WaitUntil{[&] { return gate; }};
    out.push_back("until");
    co_await Engine::WaitWhile{[&] { return gate; }};
    out.push_back("while");
}

TEST_F(EngineRoutines, ConditionsAreAskedFromTheNextFrame) {
    bool gate = true;
    host->StartRoutine(Conditions(gate, steps));
    // The gate is already open, yet nothing is written: the condition is not asked during
    // StartRoutine. In the next frame the first wait ends and the second begins, which then holds
    // as long as the gate stays true.
    EXPECT_TRUE(steps.empty());
    world.RunFrames(1);
    EXPECT_THAT(steps, ElementsAre("until"));
    world.RunFrames(3);
    EXPECT_THAT(steps, ElementsAre("until"));
    gate = false;
    world.RunFrames(1);
    EXPECT_THAT(steps, ElementsAre("until", "while"));
}

class CountDown : public Engine::CustomWait {
public:
    explicit CountDown(int frames)
        : _frames(frames) {}
    // Each question uses up one count. CountDown(2) goes to 1 and keeps waiting, then to 0 and
    // lets go, so the routine resumes on the second frame.
    bool keepWaiting() override { return --_frames > 0; }

private:
    int _frames;
};

Routine Inner(std::vector<std::string>& out) {
    out.push_back("inner start");
    // The wait is a local, kept in the coroutine frame, so its count survives between frames.
    CountDown wait(2);
    co_await wait;
    out.push_back("inner end");
}

Routine Outer(std::vector<std::string>& out) {
    out.push_back("outer start");
    co_await Inner(out);
    out.push_back("outer end");
}

TEST_F(EngineRoutines, NestedRoutineRunsAsPartOfItsParent) {
    host->StartRoutine(Outer(steps));
    EXPECT_THAT(steps, ElementsAre("outer start", "inner start"));
    world.RunFrames(1);
    EXPECT_THAT(steps, ElementsAre("outer start", "inner start"));
    world.RunFrames(1);
    // The inner routine's end resumes the outer one within the same frame, without a frame lost
    // between the two entries.
    EXPECT_THAT(steps, ElementsAre("outer start", "inner start", "inner end", "outer end"));
}

TEST_F(EngineRoutines, StoppingTheParentStopsTheNestedRoutine) {
    RoutineHandle outer = host->StartRoutine(Outer(steps));
    host->StopRoutine(outer);
    // Five frames are more than the two the inner wait needs, so "inner end" would show up if the
    // nested routine had survived its parent.
    world.RunFrames(5);
    EXPECT_THAT(steps, ElementsAre("outer start", "inner start"));
    EXPECT_EQ(0u, world.routines().runningCount());
}

Routine WaitForOther(RoutineHandle other, std::vector<std::string>& out) {
    co_await other;
    out.push_back("other done at " + std::to_string(Engine::Time::frameCount()));
}

TEST_F(EngineRoutines, AwaitingAHandleWaitsForThatRoutine) {
    RoutineHandle timed = host->StartRoutine(Timed(steps));
    host->StartRoutine(WaitForOther(timed, steps));
    world.RunFrames(60);
    EXPECT_THAT(steps, ElementsAre("scaled", "other done at 60"));
    // An ended routine does not hold its waiter.
    host->StartRoutine(WaitForOther(timed, steps));
    // The third entry is there without another frame being run: the wait on the ended handle
    // passed inside StartRoutine, with the frame count still at 60.
    EXPECT_EQ(3u, steps.size());
    EXPECT_EQ("other done at 60", steps.back());
}

Routine Forever(int& ticks) {
    while (true) {
        ++ticks;
        co_await Engine::NextFrame{};
    }
}

TEST_F(EngineRoutines, EndWithTheirHostsObjectDeactivatedOrDestroyed) {
    int ticks = 0;
    host->StartRoutine(Forever(ticks));
    world.RunFrames(2);
    // One tick comes from StartRoutine itself and one from each of the two frames.
    EXPECT_EQ(3, ticks);
    host->SetEnabled(false); // disabling the behaviour keeps its routines
    world.RunFrames(1);
    EXPECT_EQ(4, ticks);
    object->SetActive(false);
    world.RunFrames(2);
    EXPECT_EQ(4, ticks);
    object->SetActive(true);
    // Reactivating the object does not bring back the ended routine, so this fresh one adds tick 5
    // at once. The host is still disabled, which does not prevent the start.
    host->StartRoutine(Forever(ticks));
    Engine::Destroy(object);
    world.RunFrames(3);
    // Destroy is deferred: the routine gets tick 6 in the next frame before its object goes, and
    // the two frames after that add nothing.
    EXPECT_EQ(6, ticks);
    EXPECT_EQ(0u, world.routines().runningCount());
}

TEST_F(EngineRoutines, InactiveHostRefusesToStart) {
    int ticks = 0;
    object->SetActive(false);
    Log::Capture capture;
    RoutineHandle handle = host->StartRoutine(Forever(ticks));
    EXPECT_FALSE(handle.running());
    // A refused routine does not even run up to its first wait, where an accepted one would have
    // ticked once.
    EXPECT_EQ(0, ticks);
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "inactive"));
}

// Stopping from inside does not cut the body off at the call; it runs on to its next wait and is
// not resumed from there.
Routine StopsItself(Host& self, std::vector<std::string>& out) {
    out.push_back("before");
    self.StopAllRoutines();
    co_await Engine::NextFrame{};
    out.push_back("after");
}

Routine Throws(std::vector<std::string>& out) {
    out.push_back("before");
    co_await Engine::NextFrame{};
    throw std::runtime_error("boom");
}

TEST_F(EngineRoutines, SelfStopAndExceptionsEndTheRoutine) {
    host->StartRoutine(StopsItself(*host, steps));
    world.RunFrames(2);
    EXPECT_THAT(steps, ElementsAre("before"));
    Log::Capture capture;
    RoutineHandle failing = host->StartRoutine(Throws(steps));
    // The exception does not leave RunFrames: it ends the routine, and its text goes to the error
    // log.
    world.RunFrames(2);
    EXPECT_FALSE(failing.running());
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "boom"));
}

// The routine object is dropped without being given to a host. Not even "begin" is written, so
// creating a routine does not start its body.
TEST_F(EngineRoutines, UnstartedRoutineIsDroppedWithoutRunning) {
    { Routine never = Steps(steps); }
    EXPECT_TRUE(steps.empty());
}

} // namespace
