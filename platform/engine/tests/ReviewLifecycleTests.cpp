#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/Behaviour.h"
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

std::vector<std::string>* journal = nullptr;

void Note(const std::string& line) {
    if (journal != nullptr) {
        journal->push_back(line);
    }
}

// Records its hooks as "<tag>:<hook>" and runs optional actions from some of them.
class Probe : public Behaviour {
public:
    explicit Probe(std::string name)
        : tag(std::move(name)) {}

    std::string tag;
    std::function<void(Probe&)> onDisable;
    std::function<void(Probe&)> onDestroy;

    Engine::Routine CountFrames() {
        while (true) {
            co_await Engine::NextFrame{};
            Note(tag + ":tick");
        }
    }

protected:
    void Awake() override { Note(tag + ":Awake"); }
    void OnEnable() override { Note(tag + ":OnEnable"); }
    void Start() override { Note(tag + ":Start"); }
    void OnDisable() override {
        Note(tag + ":OnDisable");
        if (onDisable) {
            onDisable(*this);
        }
    }
    void OnDestroy() override {
        Note(tag + ":OnDestroy");
        if (onDestroy) {
            onDestroy(*this);
        }
    }
};

class ReviewLifecycle : public ::testing::Test {
protected:
    ReviewLifecycle() {
        journal = &log;
        world.clock().fixedDeltaTime = 1.0f; // no physics step in a 1/60 s frame
    }
    ~ReviewLifecycle() override { journal = nullptr; }

    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }
    long Count(const std::vector<std::string>& lines, const std::string& line) {
        return static_cast<long>(std::count(lines.begin(), lines.end(), line));
    }

    std::vector<std::string> log;
    World world;
};

// A component being destroyed on its own may still try to start a routine on itself from its last
// hooks: that routine must never run once the component is gone.
TEST_F(ReviewLifecycle, RoutineStartedFromTheLastHooksOfADestroyedComponentNeverRuns) {
    for (bool fromDestroyHook : {false, true}) {
        SCOPED_TRACE(fromDestroyHook ? "from OnDestroy" : "from OnDisable");
        SceneObject* object = SceneObject::Create("A");
        auto* probe = object->AddComponent<Probe>("p");
        auto start = [](Probe& self) { self.StartRoutine(self.CountFrames()); };
        (fromDestroyHook ? probe->onDestroy : probe->onDisable) = start;
        Take();
        Engine::Destroy(probe);
        world.RunFrames(3);
        EXPECT_THAT(Take(), ElementsAre("p:Start", "p:OnDisable", "p:OnDestroy"));
        EXPECT_EQ(0u, world.routines().runningCount());
        Engine::DestroyImmediate(object);
    }
}

// A destroy hook that destroys an ancestor of its object at once: every hook still runs once and
// nothing is touched after it is freed.
TEST_F(ReviewLifecycle, ChildDestroyHookDestroyingItsParentAtOnce) {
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
        childProbe->onDestroy = [parent](Probe&) { Engine::DestroyImmediate(parent); };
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
            EXPECT_EQ(1, Count(lines, std::string(tag) + ":OnDisable")) << tag;
            EXPECT_EQ(1, Count(lines, std::string(tag) + ":OnDestroy")) << tag;
        }
        EXPECT_TRUE(parentHandle == nullptr);
        EXPECT_TRUE(siblingHandle == nullptr);
        EXPECT_EQ(0u, world.activeScene().rootCount());
    }
}

// One object's destroy hook asks for another's deferred destruction: it happens in the same frame.
TEST_F(ReviewLifecycle, DeferredDestroyAskedInAnotherDestroyHookRunsThatFrame) {
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    a->AddComponent<Probe>("a")->onDestroy = [b](Probe&) { Engine::Destroy(b); };
    b->AddComponent<Probe>("b");
    Ref<SceneObject> bHandle(b);
    world.RunFrames(1);
    Take();
    Engine::Destroy(a);
    world.RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("a:OnDisable", "a:OnDestroy", "b:OnDisable", "b:OnDestroy"));
    EXPECT_TRUE(bHandle == nullptr);
}

// Created under an inactive parent: nothing until it is active; re-parenting under an inactive parent
// disables it and ends its routines; back under an active one it is enabled again, never created or
// started twice.
TEST_F(ReviewLifecycle, ReparentingAcrossInactiveParents) {
    SceneObject* hidden = SceneObject::Create("Hidden");
    hidden->SetActive(false);
    SceneObject* shown = SceneObject::Create("Shown");
    SceneObject* object = SceneObject::Create("O", hidden->transform());
    auto* probe = object->AddComponent<Probe>("o");
    world.RunFrames(1);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(object->activeInHierarchy());

    object->transform()->SetParent(shown->transform());
    EXPECT_THAT(Take(), ElementsAre("o:Awake", "o:OnEnable"));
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
    EXPECT_THAT(Take(), ElementsAre("o:OnEnable"));
}

} // namespace

namespace {

// A component destroyed on its own whose destroy hook destroys its whole object at once: the object
// goes, the component's hooks ran once, nothing is touched after it is freed.
TEST_F(ReviewLifecycle, ComponentDestroyHookDestroyingItsObjectAtOnce) {
    SceneObject* object = SceneObject::Create("A");
    auto* probe = object->AddComponent<Probe>("p");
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

} // namespace

namespace {

// Switching an enabled component off or on while an activation batch is open takes effect when the
// batch ends.
TEST_F(ReviewLifecycle, EnabledSwitchedInsideAnActivationBatch) {
    SceneObject* object = SceneObject::Create("A");
    auto* probe = object->AddComponent<Probe>("p");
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
