/*
 * Checks the point-in-collider query against a small scene of three colliders, then checks that
 * the query restores the global back-face setting. The fixture builds the scene in its
 * constructor, so each test gets its own world and colliders. One test walks a table of points,
 * and the other calls the query with the setting off and then on.
 */
#include "foundation/tools/PhysicsUtils.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vector3;
using OrvelCore::Tools::PhysicsUtils;

class PhysicsUtilsTest : public ::testing::Test {
protected:
    PhysicsUtilsTest() {
        // The box is 10 x 1 x 10 around y -0.5, so it fills y -1 to 0 and x and z from -5 to 5.
        // The table points at y 0.5, y -2 and x 6 lie just outside those limits.
        auto* raft = Engine::SceneObject::Create("Raft");
        raft->transform()->SetPosition(Vector3(0, -0.5f, 0));
        raft->AddComponent<Physics::BoxCollider>()->SetSize(Vector3(10, 1, 10));
        auto* buoy = Engine::SceneObject::Create("Buoy");
        buoy->transform()->SetPosition(Vector3(20, 0, 0));
        buoy->AddComponent<Physics::SphereCollider>()->SetRadius(2.0f);
        auto* hidden = Engine::SceneObject::Create("Hidden");
        hidden->transform()->SetPosition(Vector3(-20, 0, 0));
        hidden->SetLayer(2);
        hidden->AddComponent<Physics::CapsuleCollider>();
    }

    // Members are initialised in declaration order, so the world must come before the physics
    // reference taken from it. Both exist before the constructor body creates the scene.
    Engine::World world;
    Physics::PhysicsWorld& physics = world.Service<Physics::PhysicsWorld>();
};

TEST_F(PhysicsUtilsTest, PointsInsideAndOutsideColliders) {
    struct Case {
        Vector3 point;
        bool inside;
    };
    const Case cases[] = {
        {Vector3(0, -0.5f, 0), true}, // in the raft
        {Vector3(4.9f, -0.1f, 4.9f), true},
        {Vector3(0, 0.5f, 0), false},  // above it: only the downward ray meets it, from outside
        {Vector3(0, -2, 0), false},    // below it
        {Vector3(6, -0.5f, 0), false}, // beside it
        {Vector3(20, 1.5f, 0), true},  // in the buoy
        {Vector3(-20, 0, 0), false},   // layer 2 is left out by the default mask
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PhysicsUtils::IsInsideCollider(c.point), c.inside) << c.point.x << "," << c.point.y;
    }
    // The same point is found once the mask holds bit 2, so the earlier false came from the layer
    // and not from the capsule's shape.
    EXPECT_TRUE(PhysicsUtils::IsInsideCollider(Vector3(-20, 0, 0), 1 << 2));
}

TEST_F(PhysicsUtilsTest, LeavesTheBackFaceSettingAsItWas) {
    EXPECT_TRUE(PhysicsUtils::IsInsideCollider(Vector3(0, -0.5f, 0)));
    EXPECT_FALSE(Physics::queriesHitBackfaces());
    // The second round starts from true, so a query that merely reset the setting to false would
    // fail here.
    Physics::SetQueriesHitBackfaces(true);
    EXPECT_TRUE(PhysicsUtils::IsInsideCollider(Vector3(0, -0.5f, 0)));
    EXPECT_TRUE(Physics::queriesHitBackfaces());
}

} // namespace
