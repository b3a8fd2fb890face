#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/routines/RoutineScheduler.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::SceneObject;
using Engine::World;
using ::testing::ElementsAreArray;

std::vector<std::string> gHeard;
const World* gOwn = nullptr;
const World* gOther = nullptr;

std::string NameOf(const World* world) {
    return world == gOwn ? "own" : world == gOther ? "other" : "no world";
}

// Notes each hook with the world current while it runs, and the object's world when that differs.
struct Probe : Engine::Behaviour {
    void Note(const std::string& what) {
        const World* current = World::currentOrNull();
        const World* owner = &sceneObject()->world();
        gHeard.push_back(what + " in " + NameOf(current) + (owner != current ? " of " + NameOf(owner) : ""));
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

Engine::Routine NoteEachFrame(Probe& probe) {
    for (;;) {
        probe.Note("Routine");
        co_await Engine::NextFrame{};
    }
}

// The world `own` made first, holding Root (active) with Child and its started Probe, and Shelf
// (inactive); then the world `other`, current from then on. The calls are made outside any frame,
// so only the object tells which world they are for.
struct TwoWorlds {
    TwoWorlds() {
        own = std::make_unique<World>();
        root = SceneObject::Create("Root");
        child = SceneObject::Create("Child", root->transform());
        probe = child->AddComponent<Probe>();
        shelf = SceneObject::Create("Shelf");
        shelf->SetActive(false);
        own->Step(0.1f);
        other = std::make_unique<World>();
        gOwn = own.get();
        gOther = other.get();
        gHeard.clear();
    }
    ~TwoWorlds() {
        other.reset();
        own.reset();
        gOwn = gOther = nullptr;
    }
    // What one frame of each world heard, own first.
    std::vector<std::string> Frames() {
        gHeard.clear();
        own->Step(0.1f);
        other->Step(0.1f);
        return std::exchange(gHeard, {});
    }

    std::unique_ptr<World> own;
    SceneObject* root;
    SceneObject* child;
    Probe* probe;
    SceneObject* shelf;
    std::unique_ptr<World> other;
};

struct LifecycleCase {
    const char* name;
    std::function<void(TwoWorlds&)> act;
    std::vector<std::string> heard;
    std::vector<std::string> heardInFrames;
};

// Each call acts on the object's own world: its hooks run with that world current, its behaviours
// update, start, routines and destruction come with that world's frames, none with the other's.
TEST(TwoWorldLifecycle, CallsOnAnObjectActOnItsOwnWorldWhileAnotherIsCurrent) {
    const std::vector<LifecycleCase> cases = {
        {"adding a component",
         [](TwoWorlds& w) { w.root->AddComponent<Probe>(); },
         {"Awake in own", "OnEnable in own"},
         {"Start in own", "Update in own", "Update in own"}},
        {"creating under a parent",
         [](TwoWorlds& w) { SceneObject::Create("New", w.root->transform())->AddComponent<Probe>(); },
         {"Awake in own", "OnEnable in own"},
         {"Start in own", "Update in own", "Update in own"}},
        {"switching a behaviour off and on",
         [](TwoWorlds& w) {
             w.probe->SetEnabled(false);
             w.probe->SetEnabled(true);
         },
         {"OnDisable in own", "OnEnable in own"},
         {"Update in own"}},
        {"deactivating and activating the parent",
         [](TwoWorlds& w) {
             w.root->SetActive(false);
             w.root->SetActive(true);
         },
         {"OnDisable in own", "OnEnable in own"},
         {"Update in own"}},
        {"re-parenting under an inactive object",
         [](TwoWorlds& w) { w.child->transform()->SetParent(w.shelf->transform()); },
         {"OnDisable in own"},
         {}},
        {"destroying",
         [](TwoWorlds& w) { Engine::Destroy(w.child); },
         {},
         {"Update in own", "OnDisable in own", "OnDestroy in own"}},
        {"destroying a component",
         [](TwoWorlds& w) { Engine::Destroy(w.probe); },
         {},
         {"Update in own", "OnDisable in own", "OnDestroy in own"}},
        {"destroying at once",
         [](TwoWorlds& w) { Engine::DestroyImmediate(w.child); },
         {"OnDisable in own", "OnDestroy in own"},
         {}},
        {"starting a routine",
         [](TwoWorlds& w) { w.probe->StartRoutine(NoteEachFrame(*w.probe)); },
         {"Routine in own"},
         {"Update in own", "Routine in own"}},
    };
    for (const LifecycleCase& test : cases) {
        SCOPED_TRACE(test.name);
        TwoWorlds worlds;
        test.act(worlds);
        EXPECT_THAT(gHeard, ElementsAreArray(test.heard));
        EXPECT_THAT(worlds.Frames(), ElementsAreArray(test.heardInFrames));
        EXPECT_EQ(World::currentOrNull(), worlds.other.get());
    }
}

TEST(TwoWorldLifecycle, ObjectsStayInTheirOwnWorld) {
    TwoWorlds worlds;
    SceneObject* made = SceneObject::Create("Made", worlds.root->transform());
    EXPECT_EQ(&made->world(), worlds.own.get());
    // Without a parent a new object goes to the current world.
    SceneObject* stranger = SceneObject::Create("Stranger");
    EXPECT_EQ(&stranger->world(), worlds.other.get());

    Engine::DontDestroyOnLoad(worlds.child);
    EXPECT_EQ(worlds.child->scene(), &worlds.own->dontDestroyOnLoadScene());

    // An object cannot be moved into another world's tree.
    Log::Capture capture;
    stranger->transform()->SetParent(worlds.root->transform());
    worlds.root->transform()->SetParent(stranger->transform());
    EXPECT_EQ(capture.Count(Log::Level::Error), 2u);
    EXPECT_EQ(stranger->parent(), nullptr);
    EXPECT_EQ(worlds.root->parent(), nullptr);
    EXPECT_EQ(&stranger->world(), worlds.other.get());
    EXPECT_EQ(worlds.root->childCount(), 2u); // Child and Made
}

} // namespace
