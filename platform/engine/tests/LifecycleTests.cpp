/*
 * Checks which lifecycle hooks components receive, in what order and in which frame, as objects
 * are created, switched, re-parented and destroyed. Two recording components write a line per hook
 * through a global pointer into the fixture's log. A test changes the scene, steps the fixture's
 * world, then drains the log and compares it with the expected lines. Draining empties the log, so
 * an expectation covers what happened since the previous drain. Actions hung on the recorders'
 * hooks let tests destroy, create or start things from inside a hook.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/routines/RoutineScheduler.h"
#include "platform/log/Log.h"

namespace {

using Engine::Behaviour;
using Engine::Ref;
using Engine::SceneObject;
using Engine::World;
using ::testing::ElementsAre;

// Points at the running fixture's log without owning it. It is null outside a fixture's lifetime,
// and lines written then are dropped.
std::vector<std::string>* journal = nullptr;

void Journal(const std::string& line) {
    if (journal != nullptr) {
        journal->push_back(line);
    }
}

// Records every hook it receives as "<tag>:<hook>".
class Recorder : public Behaviour {
public:
    explicit Recorder(std::string name = "r")
        : tag(std::move(name)) {}

    std::string tag;
    // Runs after the "Update" line is written, so whatever the action triggers shows up later in
    // the log than the update that caused it.
    std::function<void(Recorder&)> onUpdate;
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        ++updates;
        Note("Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { Journal(tag + ":" + hook); }
};

// Records its lifecycle hooks, not the updates, as "<tag>:<hook>", and the frames of its routine as
// "<tag>:tick"; runs optional actions from its last hooks.
class Probe : public Behaviour {
public:
    explicit Probe(std::string name)
        : tag(std::move(name)) {}

    std::string tag;
    // Like onDestroy below, this may stay empty. The hook writes its own line first and then runs
    // the action, so lines caused by the action follow it.
    std::function<void(Probe&)> onDisable;
    std::function<void(Probe&)> onDestroy;

    // Waits before its first line, so starting the routine writes nothing by itself and a tick
    // proves that a later frame resumed it. The loop has no exit: the routine goes on until
    // something outside ends it.
    Engine::Routine CountFrames() {
        while (true) {
            co_await Engine::NextFrame{};
            Journal(tag + ":tick");
        }
    }

protected:
    void Awake() override { Journal(tag + ":Awake"); }
    void OnEnable() override { Journal(tag + ":OnEnable"); }
    void Start() override { Journal(tag + ":Start"); }
    void OnDisable() override {
        Journal(tag + ":OnDisable");
        // Calling an empty std::function throws, so the action is tested first.
        if (onDisable) {
            onDisable(*this);
        }
    }
    void OnDestroy() override {
        Journal(tag + ":OnDestroy");
        if (onDestroy) {
            onDestroy(*this);
        }
    }
};

class EngineLifecycle : public ::testing::Test {
protected:
    EngineLifecycle() { journal = &log; }
    // A destructor's body runs before the members are destroyed. Hooks fired while the world
    // member is torn down therefore find a null journal and leave no lines.
    ~EngineLifecycle() override { journal = nullptr; }

    // Swapping hands over the lines and leaves the log empty, while the log object stays at the
    // address that the journal pointer holds.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }

    static long Count(const std::vector<std::string>& lines, const std::string& line) {
        return static_cast<long>(std::count(lines.begin(), lines.end(), line));
    }

    // Must stay declared before the world: members are destroyed in reverse order, so the log
    // outlives the world whose components write to it.
    std::vector<std::string> log;
    World world;
};

TEST_F(EngineLifecycle, HooksRunInOrderOverFrames) {
    world.clock().fixedDeltaTime = 1.0f; // no physics step in a 1/60 s frame
    SceneObject* object = SceneObject::Create("A");
    object->AddComponent<Recorder>();
    EXPECT_THAT(Take(), ElementsAre("r:Awake", "r:OnEnable"));
    // Two frames give one Start, ahead of the first Update, and then an Update and LateUpdate pair
    // per frame.
    world.RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("r:Start", "r:Update", "r:LateUpdate", "r:Update", "r:LateUpdate"));
    // Disables the component at once, so the destruction at the end of the next frame adds
    // OnDestroy without a second OnDisable.
    object->SetActive(false);
    Engine::Destroy(object);
    world.RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("r:OnDisable", "r:OnDestroy"));
}

TEST_F(EngineLifecycle, FixedStepsFollowScaledTime) {
    SceneObject* object = SceneObject::Create("A");
    object->AddComponent<Recorder>("f");
    Take();
    world.Step(0.05f); // two steps of 0.02 s
    auto frame = Take();
    EXPECT_EQ(2, std::count(frame.begin(), frame.end(), "f:FixedUpdate"));
    // Start comes before the first fixed step as well, not just before the first Update.
    EXPECT_EQ("f:Start", frame.front());
    // With time stopped, a frame still updates once. The scaled delta is 0 while the unscaled one
    // keeps the full 1.0 s, and no physics step falls due.
    Engine::Time::SetTimeScale(0.0f);
    world.Step(1.0f);
    frame = Take();
    EXPECT_EQ(0, std::count(frame.begin(), frame.end(), "f:FixedUpdate"));
    EXPECT_EQ(1, std::count(frame.begin(), frame.end(), "f:Update"));
    EXPECT_FLOAT_EQ(0.0f, Engine::Time::deltaTime());
    EXPECT_FLOAT_EQ(1.0f, Engine::Time::unscaledDeltaTime());
    Engine::Time::SetTimeScale(0.5f);
    Engine::Time::SetFixedDeltaTime(0.01f);
    // The first step left physics at 0.04 with scaled time at 0.05, and the stopped frame added
    // nothing. That leftover 0.01 counts here, which is why there are six steps and not five.
    world.Step(0.1f); // 0.05 scaled seconds: physics time goes from 0.04 to 0.10 in six steps
    frame = Take();
    EXPECT_EQ(6, std::count(frame.begin(), frame.end(), "f:FixedUpdate"));
    // A step of 0.01 scaled seconds at half speed lasts 0.01 / 0.5 = 0.02 real seconds.
    EXPECT_FLOAT_EQ(0.02f, Engine::Time::fixedUnscaledDeltaTime());
}

TEST_F(EngineLifecycle, InactiveObjectGetsCreatedWhenFirstActivated) {
    SceneObject* object = SceneObject::Create("A");
    // Has to come before the component is added, since adding one to an active object wakes it on
    // the spot.
    object->SetActive(false);
    object->AddComponent<Recorder>();
    world.RunFrames(1);
    EXPECT_TRUE(Take().empty());
    object->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("r:Awake", "r:OnEnable"));
    object->SetActive(false);
    object->SetActive(true);
    // The second activation brings OnEnable without another Awake. Start is missing because it
    // waits for a frame, and none has run since the activation.
    EXPECT_THAT(Take(), ElementsAre("r:OnDisable", "r:OnEnable"));
}

TEST_F(EngineLifecycle, NeverAwokenComponentGetsNoDestroyHook) {
    SceneObject* object = SceneObject::Create("A");
    object->SetActive(false);
    object->AddComponent<Recorder>();
    // OnDestroy is paired with Awake: a component that was not woken leaves without either hook.
    Engine::Destroy(object);
    world.RunFrames(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(EngineLifecycle, ChildFollowsParentActivation) {
    SceneObject* parent = SceneObject::Create("P");
    SceneObject* child = SceneObject::Create("C", parent->transform());
    child->AddComponent<Recorder>("c");
    Take();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    // The child is already disabled through its parent, so this writes no line. It does clear the
    // child's own flag, which keeps it off when the parent returns.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("c:OnDisable"));
    child->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("c:OnEnable"));
}

TEST_F(EngineLifecycle, DisabledBehaviourGetsNoUpdatesAndStartsWhenEnabled) {
    SceneObject* object = SceneObject::Create("A");
    auto* recorder = object->AddComponent<Recorder>();
    // Awake and OnEnable already ran inside AddComponent, so this adds OnDisable. Start is held
    // back until a frame in which the component is enabled.
    recorder->SetEnabled(false);
    world.RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("r:Awake", "r:OnEnable", "r:OnDisable"));
    recorder->SetEnabled(true);
    // Two frames of 1/60 s add up to about 0.033 s, more than one default step of 0.02 s. The
    // larger step keeps a FixedUpdate out of the exact list below.
    world.clock().fixedDeltaTime = 1.0f;
    world.RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"));
}

TEST_F(EngineLifecycle, DestructionDuringUpdateIsDeferredToFrameEnd) {
    world.clock().fixedDeltaTime = 1.0f;
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    auto* first = a->AddComponent<Recorder>("a");
    b->AddComponent<Recorder>("b");
    Ref<SceneObject> handle(b);
    first->onUpdate = [b](Recorder&) { Engine::Destroy(b); };
    world.RunFrames(1);
    // The expected order shows that a phase finishes for both objects before the next one begins:
    // both Starts, both Updates, then both LateUpdates.
    auto frame = Take();
    // b still updates in the frame of the request and is destroyed at its end.
    EXPECT_THAT(frame, ElementsAre("a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "a:Start", "b:Start",
                                   "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate", "b:OnDisable",
                                   "b:OnDestroy"));
    EXPECT_TRUE(handle == nullptr);
    // Tells a handle whose object has gone from one that was not set: both compare equal to null.
    EXPECT_TRUE(handle.isDestroyed());
    // The action holds a raw pointer to b, which is gone by now, so it must be cleared before
    // another frame runs it.
    first->onUpdate = nullptr;
    world.RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("a:Update", "a:LateUpdate"));
}

TEST_F(EngineLifecycle, SelfDestructionInUpdateIsSafe) {
    SceneObject* object = SceneObject::Create("A");
    auto* recorder = object->AddComponent<Recorder>();
    // The request is deferred, so the recorder still exists when this action returns into its
    // Update. The second frame would reach the object again if it had stayed registered.
    recorder->onUpdate = [](Recorder& self) { Engine::Destroy(self.sceneObject()); };
    Ref<Recorder> handle(recorder);
    world.RunFrames(2);
    EXPECT_TRUE(handle == nullptr);
}

TEST_F(EngineLifecycle, ParentDestroyedWithChildren) {
    SceneObject* parent = SceneObject::Create("P");
    SceneObject* child = SceneObject::Create("C", parent->transform());
    SceneObject* grandChild = SceneObject::Create("G", child->transform());
    parent->AddComponent<Recorder>("p");
    grandChild->AddComponent<Recorder>("g");
    Ref<SceneObject> childHandle(child);
    Ref<SceneObject> grandHandle(grandChild);
    Take();
    Engine::Destroy(parent);
    // The request alone changes nothing: the child still exists until the frame ends.
    EXPECT_TRUE(childHandle != nullptr);
    world.RunFrames(1);
    auto frame = Take();
    // Compares the last four lines, because the same frame first writes the Start and update
    // lines. The whole tree is disabled from the top down before its first OnDestroy.
    EXPECT_THAT(std::vector<std::string>(frame.end() - 4, frame.end()),
                ElementsAre("p:OnDisable", "g:OnDisable", "p:OnDestroy", "g:OnDestroy"));
    EXPECT_TRUE(childHandle == nullptr);
    EXPECT_TRUE(grandHandle == nullptr);
    EXPECT_EQ(0u, world.activeScene().rootCount());
}

TEST_F(EngineLifecycle, DelayedDestroyUsesScaledTimeAndRunsOnce) {
    SceneObject* object = SceneObject::Create("A");
    object->AddComponent<Recorder>();
    Ref<SceneObject> handle(object);
    Engine::Destroy(object, 2.0f);
    // Asks twice for the same moment, so both requests fall due together and the object must still
    // be destroyed once.
    Engine::Destroy(object, 2.0f);
    world.RunFor(1.9f);
    EXPECT_TRUE(handle != nullptr);
    Engine::Time::SetTimeScale(0.0f);
    // Five seconds pass with time stopped and the delay does not advance: it stays at 1.9 of 2.0
    // scaled seconds.
    world.RunFor(5.0f);
    EXPECT_TRUE(handle != nullptr);
    Engine::Time::SetTimeScale(1.0f);
    Take();
    // Brings the scaled time to 1.9 + 0.2 = 2.1 s, past the delay of 2.0.
    world.RunFor(0.2f);
    EXPECT_TRUE(handle == nullptr);
    auto after = Take();
    EXPECT_EQ(1, std::count(after.begin(), after.end(), "r:OnDestroy"));
}

TEST_F(EngineLifecycle, DestroyingOneComponentKeepsTheObject) {
    SceneObject* object = SceneObject::Create("A");
    auto* recorder = object->AddComponent<Recorder>();
    Ref<Recorder> handle(recorder);
    Take();
    Engine::Destroy(recorder);
    world.RunFrames(1);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_EQ(nullptr, object->GetComponent<Recorder>());
    // The one component left is the transform.
    EXPECT_EQ(1u, object->componentCount());
    Log::Capture capture;
    // An object cannot lose its transform: the request is refused with one logged error and the
    // object lives on.
    Engine::Destroy(object->transform());
    world.RunFrames(1);
    EXPECT_EQ(1u, capture.Count(Log::Level::Error));
    EXPECT_TRUE(object->alive());
}

TEST_F(EngineLifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    world.clock().fixedDeltaTime = 1.0f;
    SceneObject* object = SceneObject::Create("A");
    auto* recorder = object->AddComponent<Recorder>();
    recorder->onUpdate = [](Recorder& self) {
        self.onUpdate = nullptr;
        self.sceneObject()->AddComponent<Recorder>("n");
    };
    world.RunFrames(1);
    auto frame = Take();
    // The new component wakes inside AddComponent, in the middle of the update phase, but gets no
    // Start, Update or LateUpdate in this frame.
    EXPECT_THAT(frame, ElementsAre("r:Awake", "r:OnEnable", "r:Start", "r:Update", "n:Awake", "n:OnEnable",
                                   "r:LateUpdate"));
    world.RunFrames(1);
    // The newcomer's Start runs before the update phase, so it precedes even the older component's
    // Update.
    EXPECT_THAT(Take(), ElementsAre("n:Start", "r:Update", "n:Update", "r:LateUpdate", "n:LateUpdate"));
}

TEST_F(EngineLifecycle, ActivationBatchDefersHooksUntilTheTreeIsBuilt) {
    SceneObject* root = nullptr;
    {
        // Holds back the hooks until it leaves scope, so the closing brace is what fires them.
        World::ActivationBatch batch(world);
        root = SceneObject::Create("Root");
        root->AddComponent<Recorder>("root");
        SceneObject* child = SceneObject::Create("Child", root->transform());
        child->AddComponent<Recorder>("child");
        EXPECT_TRUE(Take().empty());
    }
    // The parent comes before the child, and a component gets its OnEnable right after its own
    // Awake instead of after everyone's.
    EXPECT_THAT(Take(), ElementsAre("root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"));
}

TEST_F(EngineLifecycle, ShutdownDestroysEverything) {
    std::vector<std::string> record;
    {
        // Becomes the current world while it lives, so the objects created below belong to it and
        // go when its scope ends.
        World inner;
        SceneObject* object = SceneObject::Create("A");
        object->AddComponent<Recorder>();
        Engine::DontDestroyOnLoad(SceneObject::Create("Kept"));
        Take();
    }
    EXPECT_THAT(Take(), ElementsAre("r:OnDisable", "r:OnDestroy"));
    // The fixture's world must be current again once the inner one is gone.
    EXPECT_EQ(&world, &World::current());
}

TEST_F(EngineLifecycle, HandlesCompareAndThrowAfterDestruction) {
    SceneObject* object = SceneObject::Create("A");
    Ref<SceneObject> handle(object);
    Ref<Recorder> empty;
    EXPECT_TRUE(empty == nullptr);
    EXPECT_FALSE(empty.isDestroyed());
    EXPECT_TRUE(handle);
    EXPECT_EQ("A", handle->name());
    // Takes effect during the call, with no frame needed, so the handle can be checked straight
    // away.
    Engine::DestroyImmediate(object);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(handle == nullptr);
    // Using a handle to a destroyed object throws instead of reaching freed memory.
    EXPECT_THROW(static_cast<void>(handle->name()), Engine::MissingReferenceError);
}

// A component being destroyed on its own may still try to start a routine on itself from its last
// hooks: that routine must never run once the component is gone.
TEST_F(EngineLifecycle, RoutineStartedFromTheLastHooksOfADestroyedComponentNeverRuns) {
    for (bool fromDestroyHook : {false, true}) {
        SCOPED_TRACE(fromDestroyHook ? "from OnDestroy" : "from OnDisable");
        SceneObject* object = SceneObject::Create("A");
        auto* probe = object->AddComponent<Probe>("p");
        auto start = [](Probe& self) { self.StartRoutine(self.CountFrames()); };
        (fromDestroyHook ? probe->onDestroy : probe->onDisable) = start;
        // Drops Awake and OnEnable. No frame has run yet, so Start is still to come and appears in
        // the expected lines.
        Take();
        Engine::Destroy(probe);
        // The first frame carries out the destruction. The others give a surviving routine time to
        // write a "p:tick".
        world.RunFrames(3);
        EXPECT_THAT(Take(), ElementsAre("p:Start", "p:OnDisable", "p:OnDestroy"));
        EXPECT_EQ(0u, world.routines().runningCount());
        Engine::DestroyImmediate(object);
    }
}

// A destroy hook that destroys an ancestor of its object at once: every hook still runs once and
// nothing is touched after it is freed.
TEST_F(EngineLifecycle, ChildDestroyHookDestroyingItsParentAtOnce) {
    for (bool deferred : {false, true}) {
        SCOPED_TRACE(deferred ? "child destroyed at frame end" : "child destroyed at once");
        SceneObject* parent = SceneObject::Create("P");
        SceneObject* child = SceneObject::Create("C", parent->transform());
        SceneObject* sibling = SceneObject::Create("S", parent->transform());
        parent->AddComponent<Probe>("p");
        auto* childProbe = child->AddComponent<Probe>("c");
        sibling->AddComponent<Probe>("s");
        Ref<SceneObject> parentHandle(parent);
        Ref<SceneObject> siblingHandle(sibling);
        // Re-enters destruction: the child is still being torn down when its parent, which covers
        // the child and its sibling, is destroyed too.
        childProbe->onDestroy = [parent](Probe&) { Engine::DestroyImmediate(parent); };
        // Gets Start out of the way, so the lines counted below come from the destruction.
        world.RunFrames(1);
        Take();
        if (deferred) {
            Engine::Destroy(child);
            world.RunFrames(1);
        } else {
            Engine::DestroyImmediate(child);
        }
        auto lines = Take();
        for (const char* tag : {"p", "c", "s"}) {
            // Counts the lines rather than fixing their order: what matters is that neither the
            // outer nor the nested destruction repeats or skips a hook.
            EXPECT_EQ(1, Count(lines, std::string(tag) + ":OnDisable")) << tag;
            EXPECT_EQ(1, Count(lines, std::string(tag) + ":OnDestroy")) << tag;
        }
        EXPECT_TRUE(parentHandle == nullptr);
        EXPECT_TRUE(siblingHandle == nullptr);
        EXPECT_EQ(0u, world.activeScene().rootCount());
    }
}

// One object's destroy hook asks for another's deferred destruction: it happens in the same frame.
TEST_F(EngineLifecycle, DeferredDestroyAskedInAnotherDestroyHookRunsThatFrame) {
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    a->AddComponent<Probe>("a")->onDestroy = [b](Probe&) { Engine::Destroy(b); };
    b->AddComponent<Probe>("b");
    Ref<SceneObject> bHandle(b);
    world.RunFrames(1);
    Take();
    Engine::Destroy(a);
    world.RunFrames(1);
    // A request made while the frame's destructions are under way joins the same pass, so b's
    // lines follow a's without another frame.
    EXPECT_THAT(Take(), ElementsAre("a:OnDisable", "a:OnDestroy", "b:OnDisable", "b:OnDestroy"));
    EXPECT_TRUE(bHandle == nullptr);
}

// Created under an inactive parent: nothing until it is active; re-parenting under an inactive parent
// disables it and ends its routines; back under an active one it is enabled again, never created or
// started twice.
TEST_F(EngineLifecycle, ReparentingAcrossInactiveParents) {
    SceneObject* hidden = SceneObject::Create("Hidden");
    hidden->SetActive(false);
    SceneObject* shown = SceneObject::Create("Shown");
    // The object's own flag is on, but it counts as inactive because its parent is.
    SceneObject* object = SceneObject::Create("O", hidden->transform());
    auto* probe = object->AddComponent<Probe>("o");
    world.RunFrames(1);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(object->activeInHierarchy());

    // Waking happens inside SetParent. Start still waits for the next frame, as it does after any
    // activation here.
    object->transform()->SetParent(shown->transform());
    EXPECT_THAT(Take(), ElementsAre("o:Awake", "o:OnEnable"));
    // Started before the component's Start has run, yet it ticks in the same frame, after Start.
    Engine::RoutineHandle routine = probe->StartRoutine(probe->CountFrames());
    world.RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("o:Start", "o:tick"));

    object->transform()->SetParent(hidden->transform(), false);
    EXPECT_THAT(Take(), ElementsAre("o:OnDisable"));
    EXPECT_FALSE(routine.running());
    world.RunFrames(2);
    EXPECT_TRUE(Take().empty());

    object->transform()->SetParent(nullptr);
    world.RunFrames(1);
    // There is no tick after OnEnable: enabling the component again does not revive the routine
    // that disabling ended.
    EXPECT_THAT(Take(), ElementsAre("o:OnEnable"));
}

// A component destroyed on its own whose destroy hook destroys its whole object at once: the object
// goes, the component's hooks ran once, nothing is touched after it is freed.
TEST_F(EngineLifecycle, ComponentDestroyHookDestroyingItsObjectAtOnce) {
    SceneObject* object = SceneObject::Create("A");
    auto* probe = object->AddComponent<Probe>("p");
    // A second component shows that the rest of the object is still torn down properly after the
    // first one's hook cuts in.
    object->AddComponent<Probe>("q");
    probe->onDestroy = [](Probe& self) { Engine::DestroyImmediate(self.sceneObject()); };
    Ref<SceneObject> handle(object);
    world.RunFrames(1);
    Take();
    Engine::Destroy(probe);
    world.RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("p:OnDisable", "p:OnDestroy", "q:OnDisable", "q:OnDestroy"));
    EXPECT_TRUE(handle == nullptr);
}

// Switching an enabled component off or on while an activation batch is open takes effect when the
// batch ends.
TEST_F(EngineLifecycle, EnabledSwitchedInsideAnActivationBatch) {
    SceneObject* object = SceneObject::Create("A");
    auto* probe = object->AddComponent<Probe>("p");
    // Lets Start happen first, so the lists below hold nothing but the switching hooks.
    world.RunFrames(1);
    Take();
    {
        World::ActivationBatch batch(world);
        probe->SetEnabled(false);
        EXPECT_TRUE(Take().empty());
    }
    EXPECT_THAT(Take(), ElementsAre("p:OnDisable"));
    EXPECT_FALSE(probe->isActiveAndEnabled());
    {
        World::ActivationBatch batch(world);
        probe->SetEnabled(true);
    }
    EXPECT_THAT(Take(), ElementsAre("p:OnEnable"));
    EXPECT_TRUE(probe->isActiveAndEnabled());
}

} // namespace

namespace {

// Adds a recorded object to a world that is already closing, from the hook that the closing itself
// fires.
class CreatesOnDestroy : public Engine::Behaviour {
protected:
    void OnDestroy() override { Engine::SceneObject::Create("Late")->AddComponent<Recorder>("late"); }
};

TEST_F(EngineLifecycle, ObjectsMadeDuringShutdownAreTornDownToo) {
    {
        World inner;
        SceneObject::Create("A")->AddComponent<CreatesOnDestroy>();
    }
    // The late object wakes as usual and then gets its own OnDisable and OnDestroy, so teardown
    // cannot stop at the objects that existed when it began.
    EXPECT_THAT(Take(), ElementsAre("late:Awake", "late:OnEnable", "late:OnDisable", "late:OnDestroy"));
}

} // namespace
