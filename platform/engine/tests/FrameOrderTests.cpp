/*
 * Steps a world by hand and checks when behaviour callbacks, routines, posted calls and registered
 * hooks run within a frame. Many of the tests let callbacks append to a local vector and compare
 * the whole sequence afterwards. A hook stays registered while its FrameHook handle lives, so
 * handles are kept in locals or vectors, and resetting or losing one removes the hook. Further
 * tests add and remove hooks during a pass, read the clock inside physics steps, throw from
 * callbacks, and let hooks own the handles of other hooks.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"

namespace {

using Engine::FramePhase;
using ::testing::ElementsAre;

// Writes the name of each update callback into the vector it was given by reference, so that its
// entries interleave with those of the hooks and the routine in the same test.
class Phases : public Engine::Behaviour {
public:
    explicit Phases(std::vector<std::string>& out)
        : _out(out) {}

protected:
    void FixedUpdate() override { _out.push_back("FixedUpdate"); }
    void Update() override { _out.push_back("Update"); }
    void LateUpdate() override { _out.push_back("LateUpdate"); }

private:
    std::vector<std::string>& _out;
};

// Loops without end, so it is still suspended when the test finishes. It records nothing until its
// first wait is over, and each round then adds one entry in the middle of the frame and one at its
// end.
Engine::Routine EveryPhase(std::vector<std::string>& out) {
    while (true) {
        co_await Engine::NextFrame{};
        out.push_back("routine frame");
        co_await Engine::WaitForEndOfFrame{};
        out.push_back("routine end of frame");
    }
}

TEST(EngineFrameOrder, PhasesRunInTheDocumentedOrder) {
    Engine::World world;
    std::vector<std::string> out;
    auto* behaviour = Engine::SceneObject::Create("A")->AddComponent<Phases>(out);
    behaviour->StartRoutine(EveryPhase(out));
    // Registered last phase first, so that only the phases give the order.
    std::vector<Engine::FrameHook> hooks;
    const char* names[] = {"Input hook",      "BeforeUpdate hook", "FixedStep hook", "Update hook",
                           "LateUpdate hook", "Layout hook",       "Render hook",    "EndOfFrame hook"};
    // The names are indexed by phase, so a phase added without a name must stop the build instead
    // of reading past the array.
    static_assert(std::size(names) == static_cast<std::size_t>(FramePhase::Count));
    for (int phase = static_cast<int>(FramePhase::Count) - 1; phase >= 0; --phase) {
        const std::string name = names[phase];
        // The name is captured by value because the local is gone after this turn of the loop,
        // while the vector outlasts the step and is captured by reference.
        hooks.push_back(world.AddHook(static_cast<FramePhase>(phase), [&out, name] { out.push_back(name); }));
    }
    // Within LateUpdate: the late ticks, the default order (the camera brain), then the animators.
    hooks.push_back(world.AddHook(
        FramePhase::LateUpdate, [&out] { out.push_back("animation"); }, Engine::HookOrder::Animation));
    hooks.push_back(world.AddHook(
        FramePhase::LateUpdate, [&out] { out.push_back("late ticks"); }, Engine::HookOrder::Ticks));
    world.Post([&] { out.push_back("posted"); });
    // Long enough for exactly one physics step, so FixedUpdate and its hook appear once each.
    world.Step(0.02f);
    EXPECT_THAT(out, ElementsAre("Input hook", "BeforeUpdate hook", "FixedUpdate", "FixedStep hook", "Update",
                                 "Update hook", "posted", "routine frame", "LateUpdate", "late ticks",
                                 "LateUpdate hook", "animation", "Layout hook", "Render hook",
                                 "routine end of frame", "EndOfFrame hook"));
}

TEST(EngineFrameOrder, HooksOfAPhaseRunByOrderValueThenByRegistration) {
    Engine::World world;
    std::vector<std::string> out;
    std::vector<Engine::FrameHook> hooks;
    auto add = [&](const std::string& name, int order) {
        hooks.push_back(world.AddHook(
            FramePhase::Update, [&out, name] { out.push_back(name); }, order));
    };
    add("default", Engine::HookOrder::Default);
    add("late", 50);
    add("early", -50);
    add("default again", Engine::HookOrder::Default);
    add("early again", -50);
    // Added while the phase runs: waits for the next pass, then takes its place by order.
    bool addedFirst = false;
    // The nested add appends to the handle vector from inside a running hook. That may reallocate
    // the vector, so the handles must stay registered when they are moved.
    hooks.push_back(world.AddHook(FramePhase::Update, [&] {
        if (!addedFirst) {
            addedFirst = true;
            add("first", -100);
        }
    }));
    world.Step(0.02f);
    EXPECT_THAT(out, ElementsAre("early", "early again", "default", "default again", "late"));
    out.clear();
    world.Step(0.02f);
    EXPECT_THAT(out, ElementsAre("first", "early", "early again", "default", "default again", "late"));
}

TEST(EngineFrameOrder, HooksMayRemoveThemselvesAndAddOthersWhileRunning) {
    Engine::World world;
    std::vector<std::string> out;
    Engine::FrameHook late;
    Engine::FrameHook once;
    // The handle is captured by reference, because it receives its value only after the lambda has
    // been created.
    once = world.AddHook(FramePhase::Update, [&] {
        out.push_back("once");
        once.Reset();
        late = world.AddHook(FramePhase::Update, [&] { out.push_back("added"); });
    });
    // The first frame runs only the original hook, as the one it adds waits for the next pass. The
    // second frame runs only the added one.
    world.RunFrames(2);
    EXPECT_THAT(out, ElementsAre("once", "added"));
    {
        // The handle is destroyed at the closing brace, which removes the hook before a frame can
        // run it.
        Engine::FrameHook scoped = world.AddHook(FramePhase::Update, [&] { out.push_back("scoped"); });
    }
    world.RunFrames(1);
    EXPECT_THAT(out, ElementsAre("once", "added", "added"));
}

// A hook that removes itself keeps what it captured until it returns; a hook removed by an earlier one
// in the same pass does not run; one removed and added again runs from the next pass.
TEST(EngineFrameOrder, RemovalDuringAPassIsSafeAndTakesEffectAtOnce) {
    Engine::World world;
    std::vector<std::string> out;
    Engine::FrameHook self;
    Engine::FrameHook later;
    Engine::FrameHook readded;
    // A captured copy of this vector owns heap memory, so reading it after the hook's own Reset
    // would touch freed storage if Reset destroyed the function at once.
    std::vector<std::string> payload(32, "captured");
    self = world.AddHook(FramePhase::Update, [&, payload] {
        self.Reset();
        later.Reset();
        out.push_back(payload.back());
        readded = world.AddHook(FramePhase::Update, [&] { out.push_back("readded"); });
    });
    // Registered after the first hook with the same order, so it would run second in this pass if
    // it were not removed by then.
    later = world.AddHook(FramePhase::Update, [&] { out.push_back("later"); });
    world.RunFrames(1);
    EXPECT_THAT(out, ElementsAre("captured"));
    world.RunFrames(1);
    EXPECT_THAT(out, ElementsAre("captured", "readded"));
    EXPECT_FALSE(self.registered());
    EXPECT_TRUE(readded.registered());
}

TEST(EngineFrameOrder, TimeInsideAPhysicsStepReportsTheStep) {
    Engine::World world;
    std::vector<float> deltas;
    std::vector<float> times;
    Engine::FrameHook hook = world.AddHook(FramePhase::FixedStep, [&] {
        deltas.push_back(Engine::Time::deltaTime());
        times.push_back(Engine::Time::time());
    });
    // With steps of 0.02 s, a frame of 0.05 s holds two of them, ending at 0.02 and 0.04, and 0.01
    // s is left over. Outside the steps the clock reports the whole frame again.
    world.Step(0.05f);
    ASSERT_EQ(2u, deltas.size());
    EXPECT_FLOAT_EQ(0.02f, deltas[0]);
    EXPECT_FLOAT_EQ(0.02f, times[0]);
    EXPECT_FLOAT_EQ(0.04f, times[1]);
    EXPECT_FLOAT_EQ(0.05f, Engine::Time::time());
    EXPECT_FLOAT_EQ(0.05f, Engine::Time::deltaTime());
    EXPECT_EQ(1, Engine::Time::frameCount());
    // A long frame is cut to the maximum frame time in scaled time only.
    world.Step(1.0f);
    EXPECT_FLOAT_EQ(1.0f / 3.0f, Engine::Time::deltaTime());
    EXPECT_FLOAT_EQ(1.0f, Engine::Time::unscaledDeltaTime());
    // Real time adds up the uncut frames: 0.05 + 1.0 = 1.05.
    EXPECT_NEAR(1.05, Engine::Time::realtimeSinceStartup(), 1e-6);
}

TEST(EngineFrameOrder, RunFramesUsesTheTargetFrameRate) {
    Engine::World world;
    EXPECT_EQ(60, Engine::Time::targetFrameRate());
    Engine::Time::SetTargetFrameRate(30);
    world.RunFrames(30);
    // 30 frames of 1/30 s make one second; at the default of 60 they would make only half a
    // second.
    EXPECT_NEAR(1.0, Engine::Time::realtimeSinceStartup(), 1e-5);
    // A negative rate brings back the default.
    Engine::Time::SetTargetFrameRate(-1);
    EXPECT_EQ(60, Engine::Time::targetFrameRate());
}

TEST(EngineFrameOrder, NoWorldIsAClearError) {
    // Relies on no world being alive, so a world leaked by another test in the same process would
    // make this fail.
    EXPECT_THROW(static_cast<void>(Engine::Time::deltaTime()), std::logic_error);
}

} // namespace

#include <stdexcept>

#include "platform/log/Log.h"

namespace {

// Throws from Awake, Update and OnDestroy. Update counts before it throws, so the counter shows
// how often it was called even though no call completes.
class Faulty : public Engine::Behaviour {
public:
    int updates = 0;

protected:
    void Awake() override { throw std::runtime_error("awake failed"); }
    void Update() override {
        ++updates;
        throw std::runtime_error("update failed");
    }
    void OnDestroy() override { throw std::runtime_error("destroy failed"); }
};

// A well-behaved neighbour whose count shows that another object's exception does not cut the
// update pass short.
class Counter : public Engine::Behaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

TEST(EngineFrameOrder, FailuresInHooksAreLoggedAndTheFrameGoesOn) {
    Engine::World world;
    // Installed before the component is added, because Awake runs, and throws, inside
    // AddComponent.
    Log::Capture capture;
    Engine::SceneObject* object = Engine::SceneObject::Create("Faulty");
    auto* faulty = object->AddComponent<Faulty>();
    auto* counter = Engine::SceneObject::Create("Counter")->AddComponent<Counter>();
    Engine::FrameHook hook =
        world.AddHook(FramePhase::Update, [] { throw std::runtime_error("hook failed"); });
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "Exception in Awake of 'Faulty': awake failed"));
    world.RunFrames(2);
    // Neither the failed Awake nor the exception of the previous frame stops the behaviour from
    // being updated.
    EXPECT_EQ(2, faulty->updates);
    EXPECT_EQ(2, counter->updates);
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "Exception in Update of 'Faulty': update failed"));
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "hook failed"));
    // The raw pointer cannot tell whether the object still exists; the handle compares equal to
    // null once it is destroyed.
    Engine::Ref<Engine::SceneObject> handle(object);
    Engine::Destroy(object);
    world.RunFrames(1);
    EXPECT_TRUE(handle == nullptr); // destruction completes despite the failing hook
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "destroy failed"));
}

} // namespace

namespace {

TEST(EngineFrameOrder, HooksOwningOtherHooksAreReleasedSafelyWhenTheWorldEnds) {
    // A hook whose function owns the registrations of other hooks (as a layer's service does) must
    // not tear those lists apart while the world releases them.
    auto world = std::make_unique<Engine::World>();
    int runs = 0;
    auto inner = std::make_shared<Engine::FrameHook>(world->AddHook(FramePhase::LateUpdate, [&] { ++runs; }));
    std::vector<int> payload(64, 1);
    auto sameList = std::make_shared<Engine::FrameHook>(
        world->AddHook(FramePhase::Update, [&runs, payload] { runs += payload.front(); }));
    // Once the two local pointers are reset below, this hook's captures are the sole owners of the
    // other two registrations.
    Engine::FrameHook outer = world->AddHook(FramePhase::Update, [inner, sameList, &runs] { ++runs; });
    inner.reset();
    sameList.reset();
    world->Step(0.02f);
    // Each hook ran once and added one; the hook with the payload adds its first element, which is
    // 1.
    EXPECT_EQ(runs, 3);
    // Releasing the outer function destroys one handle in the list being released and one in
    // another phase's list, while the outer handle itself is still held here.
    world.reset();
    EXPECT_FALSE(outer.registered());
}

TEST(EngineFrameOrder, RemovingAHookThatOwnsAnotherRemovesBoth) {
    Engine::World world;
    int innerRuns = 0;
    auto inner = std::make_shared<Engine::FrameHook>(world.AddHook(FramePhase::Update, [&] { ++innerRuns; }));
    Engine::FrameHook outer = world.AddHook(FramePhase::Update, [inner] {});
    inner.reset();
    // Removing the hook destroys its function, and with it the last owner of the inner handle,
    // which removes the inner hook too.
    outer.Reset();
    world.Step(0.02f);
    EXPECT_EQ(innerRuns, 0);
}

} // namespace
