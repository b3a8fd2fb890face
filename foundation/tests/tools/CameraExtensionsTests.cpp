/*
 * Checks moving a camera back along its forward direction until a box fits its field of view. The
 * fixture gives each test a new world, camera and box, so a changed rotation or parent does not
 * carry over. The result is written as a local position, which matters once the camera has a
 * parent.
 */
#include "foundation/tools/CameraExtensions.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/test_support/VectorExpectations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace OrvelCore::Tools;
using Engine::Vector3;

using EngineTesting::ExpectNear;

class CameraExtensionsPositionToBounds : public ::testing::Test {
protected:
    Engine::World world;
    Engine::Camera* camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
    // Largest extent 3; at 60 degrees the distance is 3 / tan(30 degrees).
    Engine::Bounds box{Vector3(1, 2, 3), Vector3(2, 4, 6)};
    float distance = 3.0f / std::tan(30.0f * 3.14159265f / 180.0f);
};

TEST_F(CameraExtensionsPositionToBounds, BacksAwayAlongForwardToTheBoxCentresXY) {
    CameraExtensions::PositionToBounds(*camera, box);
    ExpectNear(camera->transform()->localPosition(), Vector3(1, 2, -distance));

    // The factor scales the distance, and the position is worked out afresh, so repeated calls do
    // not add up.
    CameraExtensions::PositionToBounds(*camera, box, 2.0f);
    ExpectNear(camera->transform()->localPosition(), Vector3(1, 2, -2 * distance));
}

TEST_F(CameraExtensionsPositionToBounds, UsesTheCurrentForwardAndTheFieldOfView) {
    camera->transform()->SetEulerAngles({0, 90, 0});
    camera->fieldOfView = 90.0f;
    CameraExtensions::PositionToBounds(*camera, box);
    // A yaw of 90 degrees points forward along +x, and 3 / tan(45 degrees) is 3. The z is 0
    // because the box centre's z is not used.
    ExpectNear(camera->transform()->localPosition(), Vector3(1 - 3, 2, 0));
}

TEST_F(CameraExtensionsPositionToBounds, SetsTheLocalPositionUnderAParent) {
    Engine::Transform* rig = Engine::SceneObject::Create("Rig")->transform();
    rig->SetPosition({100, 0, 0});
    camera->transform()->SetParent(rig, false);
    CameraExtensions::PositionToBounds(*camera, box);
    ExpectNear(camera->transform()->localPosition(), Vector3(1, 2, -distance));
    ExpectNear(camera->transform()->position(), Vector3(101, 2, -distance));
}

} // namespace
