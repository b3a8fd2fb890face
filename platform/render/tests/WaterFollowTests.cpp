/*
 * Checks that a follower moves its object below the camera as the world steps, and that it refuses
 * objects with physics parts. The fixture supplies a world, a camera and a sea object; a test
 * attaches the follower, moves the camera, steps once and reads the sea's position.
 */
#include <gtest/gtest.h>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/WaterFollow.h"

namespace RenderTests {
namespace {

using Engine::Vector3;

class WaterFollowTest : public ::testing::Test {
protected:
    WaterFollowTest() {
        auto* eye = Engine::SceneObject::Create("Camera");
        camera = eye->AddComponent<Engine::Camera>();
        sea = Engine::SceneObject::Create("Sea");
        sea->transform()->SetPosition({0, -0.15f, 0});
    }

    // Attaches to whatever object the sea member holds now, which lets a test swap in another one
    // first.
    Render::WaterFollow& Follow(float cellSize) {
        auto* follow = sea->AddComponent<Render::WaterFollow>();
        follow->SetCamera(camera);
        follow->SetCellSize(cellSize);
        return *follow;
    }

    Engine::World world;
    Engine::Camera* camera = nullptr;
    Engine::SceneObject* sea = nullptr;
};

TEST_F(WaterFollowTest, KeepsItsObjectUnderTheCameraInWholeCellsAtItsOwnHeight) {
    // With cells of 2, x 3.1 is 1.55 cells and rounds to 2, giving 4; z -4.9 is -2.45 cells and
    // rounds to -2, giving -4. A cell size of 0 copies x and z unrounded. The height stays -0.15
    // throughout.
    const struct {
        float cellSize;
        Vector3 eye;
        Vector3 expected;
    } cases[] = {
        {2.0f, {3.1f, 10, -4.9f}, {4, -0.15f, -4}},
        {2.0f, {-0.9f, 5, 0.9f}, {0, -0.15f, 0}},
        {0.0f, {3.1f, 10, -4.9f}, {3.1f, -0.15f, -4.9f}},
    };
    Render::WaterFollow& follow = Follow(1.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cellSize);
        follow.SetCellSize(c.cellSize);
        camera->transform()->SetPosition(c.eye);
        world.Step(1.0f / 60.0f);
        const Vector3 at = sea->transform()->position();
        EXPECT_NEAR(at.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(at.z, c.expected.z, 1e-5f);
    }
}

TEST_F(WaterFollowTest, AnObjectWithAColliderOrABodyStaysAndTheErrorNamesIt) {
    for (const bool body : {false, true}) {
        SCOPED_TRACE(body ? "rigid body" : "collider");
        // The physics part goes on before the follower, since the error is expected as soon as
        // Follow returns.
        sea = Engine::SceneObject::Create(body ? "Sea with a body" : "Sea with a collider");
        if (body) {
            sea->AddComponent<Physics::Rigidbody>();
        } else {
            sea->AddComponent<Physics::BoxCollider>();
        }
        Log::Capture log;
        Follow(1.0f);
        EXPECT_TRUE(log.Contains(Log::Level::Error, sea->name()));
        camera->transform()->SetPosition({5, 0, 5});
        world.Step(1.0f / 60.0f);
        // A working follower with cells of 1 would have moved to 5, 5.
        EXPECT_EQ(sea->transform()->position().x, 0.0f);
        EXPECT_EQ(sea->transform()->position().z, 0.0f);
    }
}

} // namespace
} // namespace RenderTests
