/*
 * Checks that physics components can be found by type name and that instantiating an object
 * carries over their configured fields. One object gets a box, a body and a capsule, is copied,
 * and the copy's components are compared field by field; a final overlap query shows that the
 * copied colliders are live in the world.
 */
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/tests/PhysicsTestScene.h"

namespace {

using namespace PhysicsTesting;
using Engine::Vector3;

class PhysicsTypesTest : public PhysicsScene {};

TEST_F(PhysicsTypesTest, ComponentsAreKnownByNameAndCopiedWithTheirFields) {
    Physics::RegisterPhysicsTypes();
    for (const char* name : {"SphereCollider", "BoxCollider", "CapsuleCollider", "Rigidbody"}) {
        EXPECT_NE(Engine::ComponentRegistry::Find(name), nullptr) << name;
    }
    auto* coin = MakeBox("Coin", Vector3(0, 5, 0), Vector3(0.3f, 0.05f, 0.3f), true);
    coin->SetCenter(Vector3(0, 0.1f, 0));
    coin->SetBounciness(0.5f);
    auto* body = coin->sceneObject()->AddComponent<Physics::Rigidbody>();
    body->SetMass(3.0f);
    body->SetIsKinematic(true);
    body->SetConstraints(Physics::RigidbodyConstraints::FreezeRotation);
    auto* capsule = coin->sceneObject()->AddComponent<Physics::CapsuleCollider>();
    capsule->SetDirection(2);
    capsule->SetHeight(3.0f);

    Engine::SceneObject* copy = Engine::Instantiate(*coin->sceneObject());
    ASSERT_NE(copy, nullptr);
    auto* copiedBox = copy->GetComponent<Physics::BoxCollider>();
    ASSERT_NE(copiedBox, nullptr);
    // Exact comparison works because the values are carried over, not computed.
    EXPECT_EQ(copiedBox->size(), Vector3(0.3f, 0.05f, 0.3f));
    EXPECT_EQ(copiedBox->center(), Vector3(0, 0.1f, 0));
    EXPECT_TRUE(copiedBox->isTrigger());
    EXPECT_EQ(copiedBox->bounciness(), 0.5f);
    auto* copiedBody = copy->GetComponent<Physics::Rigidbody>();
    ASSERT_NE(copiedBody, nullptr);
    EXPECT_EQ(copiedBody->mass(), 3.0f);
    EXPECT_TRUE(copiedBody->isKinematic());
    EXPECT_EQ(copiedBody->constraints(), Physics::RigidbodyConstraints::FreezeRotation);
    auto* copiedCapsule = copy->GetComponent<Physics::CapsuleCollider>();
    ASSERT_NE(copiedCapsule, nullptr);
    EXPECT_EQ(copiedCapsule->direction(), 2);
    EXPECT_EQ(copiedCapsule->height(), 3.0f);
    // The copy takes part at once, with its authored shape.
    std::array<Engine::Ref<Physics::Collider>, 8> found;
    // Four means the box and capsule of the original plus those of the copy, in the same place.
    // The boxes are 0.05 tall, so the probe at y = 5.1 meets them thanks to their 0.1 centre
    // offset; without it they would end at 5.025.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(0, 5.1f, 0), 0.01f, found), 4);
}

} // namespace
