/*
 * Checks how the physics world is tied to the life of an engine world: when it is made, which
 * world a collider joins, and what remains when worlds end in different orders. The tests create
 * and reset their worlds by hand because the moment of ending is what they examine. Free functions
 * such as Physics::Raycast go to the current engine world, so which world is current at a given
 * line decides what they see.
 */
#include "PhysicsTestScene.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::Vector3;

// The object goes into the world that is current at the call, so the order of creating worlds and
// boxes matters.
Physics::BoxCollider* MakeBox(const std::string& name, const Vector3& position) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name);
    object->transform()->SetPosition(position);
    return object->AddComponent<Physics::BoxCollider>();
}

// Sends a ray straight down the y axis from height 10 through the current world, so of stacked
// boxes the topmost one answers.
bool HitsNamed(const std::string& name) {
    Physics::RaycastHit hit;
    return Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), hit) && hit.collider != nullptr &&
           hit.collider->sceneObject()->name() == name;
}

// Relies on no engine world being alive in the process; the last check shows that the failed calls
// did not create one.
TEST(PhysicsWorldLife, NoEngineWorldIsAClearErrorAndMakesNothing) {
    EXPECT_THROW(Physics::PhysicsWorld::current(), std::logic_error);
    EXPECT_THROW(Physics::Raycast(Vector3(0), Vector3(0, -1, 0)), std::logic_error);
    EXPECT_EQ(Engine::World::currentOrNull(), nullptr);
}

TEST(PhysicsWorldLife, IsTheWorldsServiceMadeByTheFirstColliderAndEndedWithTheWorld) {
    auto world = std::make_unique<Engine::World>();
    EXPECT_EQ(world->FindService<Physics::PhysicsWorld>(), nullptr);
    Physics::BoxCollider* box = MakeBox("Floor", Vector3(0));
    Physics::PhysicsWorld* physics = world->FindService<Physics::PhysicsWorld>();
    ASSERT_NE(physics, nullptr);
    EXPECT_EQ(&Physics::PhysicsWorld::current(), physics);
    EXPECT_EQ(physics->colliderCount(), 1u);
    Engine::Ref<Physics::BoxCollider> held(box);
    world.reset();
    // The Ref does not keep the collider alive: it reads as null once the world has ended.
    EXPECT_TRUE(held == nullptr);
}

// Each world steps and queries its own physics; ending either first leaves the other's whole.
class PhysicsTwoWorlds : public testing::TestWithParam<bool> {};

TEST_P(PhysicsTwoWorlds, EndingInEitherOrderLeavesTheOtherPhysicsWorking) {
    const bool firstEndsFirst = GetParam();
    auto first = std::make_unique<Engine::World>();
    MakeBox("First floor", Vector3(0));
    auto* falling =
        MakeBox("First body", Vector3(0, 3, 0))->sceneObject()->AddComponent<Physics::Rigidbody>();
    auto second = std::make_unique<Engine::World>();
    MakeBox("Second floor", Vector3(0));
    EXPECT_NE(first->FindService<Physics::PhysicsWorld>(), second->FindService<Physics::PhysicsWorld>());
    // The newest world is current, so the ray sees this floor and not the first world's body,
    // which stands higher.
    EXPECT_TRUE(HitsNamed("Second floor"));

    if (firstEndsFirst) {
        first.reset();
        EXPECT_TRUE(HitsNamed("Second floor"));
        second->Step(0.02f);
        second.reset();
    } else {
        second.reset();
        // With the second world gone the first is current again, and its body at y = 3 is met
        // before its floor.
        EXPECT_TRUE(HitsNamed("First body"));
        const float before = falling->transform()->position().y;
        first->RunFrames(5);
        EXPECT_LT(falling->transform()->position().y, before);
        first.reset();
    }
    EXPECT_THROW(Physics::PhysicsWorld::current(), std::logic_error);
}

INSTANTIATE_TEST_SUITE_P(Orders, PhysicsTwoWorlds, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& order) {
                             return order.param ? std::string("FirstEndsFirst")
                                                : std::string("LastEndsFirst");
                         });

// Colliders and bodies registered with whichever world was current instead of their own object's:
// the other world simulated and queried them, and dropped them when it ended.
TEST(PhysicsWorldLife, CollidersAndBodiesJoinTheirOwnWorldWhileAnotherIsCurrent) {
    auto own = std::make_unique<Engine::World>();
    Physics::PhysicsWorld& ownPhysics = own->Service<Physics::PhysicsWorld>();
    Physics::BoxCollider* floor = MakeBox("Floor", Vector3(0));
    floor->SetSize(Vector3(10, 1, 10));
    Engine::SceneObject* crate = Engine::SceneObject::Create("Crate");
    crate->transform()->SetPosition(Vector3(0, 3, 0));
    std::vector<std::string> log;
    crate->AddComponent<PhysicsTesting::EventRecorder>(&log, "Crate");

    auto other = std::make_unique<Engine::World>();
    Physics::PhysicsWorld& otherPhysics = other->Service<Physics::PhysicsWorld>();
    MakeBox("Other floor", Vector3(0));
    ASSERT_EQ(Engine::World::currentOrNull(), other.get());

    // Outside any frame, with the other world current.
    crate->AddComponent<Physics::SphereCollider>();
    crate->AddComponent<Physics::Rigidbody>();
    // Switching off and on again makes the components leave and register anew, this time with the
    // other world current.
    floor->SetEnabled(false);
    floor->SetEnabled(true);
    crate->SetActive(false);
    crate->SetActive(true);
    EXPECT_EQ(ownPhysics.colliderCount(), 2u);
    EXPECT_EQ(otherPhysics.colliderCount(), 1u);
    Physics::RaycastHit hit;
    // Called on the own world's physics because the free function would search the other, current
    // world.
    ASSERT_TRUE(ownPhysics.Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider->name(), "Crate");

    // The crate's body falls in its own world's steps onto its own world's floor.
    own->RunFor(1.5f);
    // The floor's top is at 0.5 and the ball's radius is 0.5, so the crate comes to rest near y =
    // 1. Falling through the floor would pass this check too; the log line below is what shows the
    // landing.
    EXPECT_LT(crate->transform()->position().y, 1.5f);
    EXPECT_NE(std::find(log.begin(), log.end(), "Crate collision-enter Floor"), log.end());

    Engine::DestroyImmediate(crate);
    EXPECT_EQ(ownPhysics.colliderCount(), 1u);
    EXPECT_EQ(otherPhysics.colliderCount(), 1u);

    // Ending the other world leaves the own world's colliders in place.
    other.reset();
    EXPECT_EQ(ownPhysics.colliderCount(), 1u);
    // The own world is current again and the crate is destroyed, so the ray reaches the floor.
    EXPECT_TRUE(HitsNamed("Floor"));
}

} // namespace
