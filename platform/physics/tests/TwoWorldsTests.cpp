#include "PhysicsTestScene.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/tasks/Delay.h"
#include "platform/engine/tasks/Task.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Engine::World;
using ::testing::Contains;
using ::testing::Each;
using ::testing::StartsWith;

// Notes the world each of its routine's frames and its nap's wake-up run in.
struct Sailor : Engine::Behaviour {
    std::vector<const World*> routineWorlds;
    const World* wokeIn = nullptr;
    Engine::Task<> nap;
};

Engine::Routine Row(Sailor& sailor) {
    for (;;) {
        sailor.routineWorlds.push_back(World::currentOrNull());
        co_await Engine::NextFrame{};
    }
}

Engine::Task<> Nap(Sailor& sailor) {
    co_await Engine::Delay(0.5f, sailor);
    co_await Engine::NextFrameAsync{&sailor};
    sailor.wokeIn = World::currentOrNull();
}

// One world's raft at `origin`, each name starting with the raft's: a floor, a trigger zone over it, a
// crate falling through the zone onto the floor, a buoy tweened along, and a sailor with a routine and
// a nap. Only the root is made with its world current; the rest is built under it while `elsewhere`
// is, between frames.
struct Raft {
    Raft(World& own, World& elsewhere, const std::string& name, const Vector3& origin = Vector3(0))
        : world(own)
        , prefix(name + " ") {
        {
            World::CurrentScope scope(own);
            root = SceneObject::Create(prefix + "raft");
            root->transform()->SetPosition(origin);
        }
        World::CurrentScope scope(elsewhere);
        Make("floor", Vector3(0))->AddComponent<Physics::BoxCollider>()->SetSize(Vector3(10, 1, 10));
        auto* zone = Make("zone", Vector3(0, 2, 0))->AddComponent<Physics::BoxCollider>();
        zone->SetSize(Vector3(3, 1, 3));
        zone->SetIsTrigger(true);
        crate = Make("crate", Vector3(0, 4, 0));
        crate->AddComponent<PhysicsTesting::EventRecorder>(&heard, prefix + "crate");
        crate->AddComponent<Physics::SphereCollider>()->SetRadius(0.5f);
        crate->AddComponent<Physics::Rigidbody>();
        buoy = Make("buoy", Vector3(0))->transform();
        Tween::MoveLocal(*buoy, Vector3(0, 0, 4), 1.0f).OnComplete([this] {
            buoyArrivedIn = World::currentOrNull();
        });
        Tween::Runner::of(*buoy)
            .To([this] { return bob; }, [this](float value) { bob = value; }, 1.0f, 0.5f)
            .SetLink(*buoy);
        sailor = Make("sailor", Vector3(0))->AddComponent<Sailor>();
        sailor->StartRoutine(Row(*sailor));
        sailor->nap = Nap(*sailor);
    }
    SceneObject* Make(const std::string& name, const Vector3& at) {
        SceneObject* made = SceneObject::Create(prefix + name, root->transform());
        made->transform()->SetLocalPosition(at);
        return made;
    }

    World& world;
    std::string prefix;
    SceneObject* root = nullptr;
    SceneObject* crate = nullptr;
    Engine::Transform* buoy = nullptr;
    Sailor* sailor = nullptr;
    float bob = 0.0f;
    const World* buoyArrivedIn = nullptr;
    std::vector<std::string> heard;
};

// Runs frames of both worlds in turn, the second stepped last (so current between frames).
void StepInTurn(World& one, World& other, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        one.Step(0.02f);
        other.Step(0.02f);
    }
}

// What a raft's world did for it, nothing of another world among it: its crate fell through its own
// zone onto its own floor, its routine and nap ran in its own frames, its bob tween finished.
void ExpectKeptToItsWorld(const Raft& raft) {
    SCOPED_TRACE(raft.prefix);
    EXPECT_THAT(raft.heard, Contains(raft.prefix + "crate trigger-enter " + raft.prefix + "zone"));
    EXPECT_THAT(raft.heard, Contains(raft.prefix + "crate collision-enter " + raft.prefix + "floor"));
    EXPECT_THAT(raft.heard, Each(StartsWith(raft.prefix)));
    EXPECT_LT(raft.crate->transform()->localPosition().y, 1.5f);
    EXPECT_THAT(raft.sailor->routineWorlds, Each(&raft.world));
    EXPECT_EQ(raft.sailor->wokeIn, &raft.world);
    EXPECT_FLOAT_EQ(raft.bob, 1.0f);
}

// Two worlds made, built, stepped, changed between frames and ended in alternation: each world's
// bodies fall through its own trigger onto its own floor, its tweens, routines and naps run in its own
// frames, and nothing of one reaches the other, whichever is current when the calls are made.
TEST(TwoWorlds, EachObjectLivesOnItsOwnWorld) {
    auto first = std::make_unique<World>();
    auto second = std::make_unique<World>();
    Raft a(*first, *second, "A");
    Raft b(*second, *first, "B");
    EXPECT_EQ(first->Service<Physics::PhysicsWorld>().colliderCount(), 3u);
    EXPECT_EQ(second->Service<Physics::PhysicsWorld>().colliderCount(), 3u);

    StepInTurn(*first, *second, 10);
    // Changed between frames, the second world current.
    b.crate->SetActive(false);
    b.crate->SetActive(true);
    a.sailor->SetEnabled(false);
    a.sailor->SetEnabled(true);
    Tween::KillTweensOf(a.buoy);
    StepInTurn(*first, *second, 65);
    ExpectKeptToItsWorld(a);
    ExpectKeptToItsWorld(b);
    EXPECT_LT(a.buoy->localPosition().z, 4.0f); // killed in its own world
    EXPECT_EQ(a.buoyArrivedIn, nullptr);
    EXPECT_FLOAT_EQ(b.buoy->localPosition().z, 4.0f);
    EXPECT_EQ(b.buoyArrivedIn, second.get());

    // The first ends while the second goes on; a third is made, and rafts are built on each while
    // the other is current (the second's beside its first raft).
    const std::size_t rowed = b.sailor->routineWorlds.size();
    first.reset();
    auto third = std::make_unique<World>();
    Raft c(*second, *third, "C", Vector3(30, 0, 0));
    Raft d(*third, *second, "D");
    StepInTurn(*second, *third, 75);
    EXPECT_EQ(b.sailor->routineWorlds.size(), rowed + 75);
    ExpectKeptToItsWorld(c);
    ExpectKeptToItsWorld(d);
    EXPECT_EQ(d.buoyArrivedIn, third.get());

    // The second ends before the third, which goes on alone.
    const std::size_t dRowed = d.sailor->routineWorlds.size();
    second.reset();
    StepInTurn(*third, *third, 5);
    EXPECT_EQ(d.sailor->routineWorlds.size(), dRowed + 10);
    EXPECT_THAT(d.sailor->routineWorlds, Each(third.get()));
    EXPECT_EQ(third->Service<Physics::PhysicsWorld>().colliderCount(), 3u);
    third.reset();
}

} // namespace
