// A contact record kept after the colliders it names are gone.
#include "foundation/contacts/ContactSignals.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::Vector3;
using OrvelCore::Tools::Physics::ContactSignals;

TEST(ReviewContactSignalsTest, KeptCollisionReadsItsContactCollidersAsNullOnceDestroyed) {
    Engine::World world;
    // The physics world is built directly on the world here, before any collider is added. Being
    // declared later, it is also destroyed first, while the world it refers to still exists.
    Physics::PhysicsWorld physics{world};
    auto* floor = Engine::SceneObject::Create("Floor");
    floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
    floor->AddComponent<Physics::BoxCollider>()->SetSize(Vector3(10, 1, 10));
    auto* ball = Engine::SceneObject::Create("Ball");
    // The floor is 1 unit thick and centred at -0.5, so its top is at y = 0. With its centre at
    // 0.45, the ball is in contact in the first step and no falling time is needed.
    ball->transform()->SetPosition(Vector3(0, 0.45f, 0));
    ball->AddComponent<Physics::SphereCollider>();
    ball->AddComponent<Physics::Rigidbody>();
    std::vector<ContactSignals::Contact> kept;
    ContactSignals::AddCollisionEnterSignal(*ball).On(
        [&](const ContactSignals::Contact& contact) { kept.push_back(contact); });
    world.Step(0.02f);
    ASSERT_EQ(kept.size(), 1u);
    ASSERT_GE(kept[0].collision->contactCount(), 1);
    // Taken before the destruction on purpose: the same contact point is read again afterwards, so
    // the change to null is seen through an existing reference.
    const Physics::ContactPoint& point = kept[0].collision->GetContact(0);
    EXPECT_TRUE(point.otherCollider == floor->GetComponent<Physics::BoxCollider>());
    EXPECT_TRUE(point.thisCollider == ball->GetComponent<Physics::SphereCollider>());

    world.Destroy(floor);
    world.Destroy(ball);
    // The zero-length step flushes the two pending destructions; the null checks depend on it.
    world.Step(0.0f);
    EXPECT_TRUE(point.otherCollider == nullptr);
    EXPECT_TRUE(point.thisCollider == nullptr);
    EXPECT_EQ(kept[0].collision->collider(), nullptr);
}

} // namespace
