#include "platform/engine/camera/Camera.h"

#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/camera/CameraTypes.h"

#include "platform/engine/app/Screen.h"
#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/core/World.h"

#include <gtest/gtest.h>

namespace {

class EngineCamera : public ::testing::Test {
protected:
    void TearDown() override { Engine::Screen::Reset(); }

    Engine::World world;
};

TEST_F(EngineCamera, StartsAsAPerspectiveViewOfSixtyDegrees) {
    const auto* camera = Engine::SceneObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    EXPECT_EQ(camera->fieldOfView, 60.0f);
    EXPECT_FALSE(camera->orthographic);
    EXPECT_EQ(camera->orthographicSize, 5.0f);
}

TEST_F(EngineCamera, AspectFollowsTheScreenUntilSet) {
    auto* camera = Engine::SceneObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    Engine::Screen::SetSize(1080, 1920);
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
    camera->SetAspect(2.0f);
    Engine::Screen::SetSize(800, 600);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 800.0f / 600.0f);
}

TEST_F(EngineCamera, ReadsItsAuthoredFields) {
    auto* camera = Engine::SceneObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    Engine::ReadContext context("Camera.json");
    Engine::FieldsOf<Engine::Camera>().Read(
        Engine::Json{{"fieldOfView", 40.0}, {"orthographic", true}, {"orthographicSize", 12.5}}, *camera,
        context);
    EXPECT_EQ(context.errorCount(), 0);
    EXPECT_EQ(camera->fieldOfView, 40.0f);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_EQ(camera->orthographicSize, 12.5f);
}

TEST_F(EngineCamera, IsKnownToAuthoredFilesByName) {
    Engine::RegisterCameraTypes();
    Engine::RegisterCameraTypes();
    const auto* entry = Engine::ComponentRegistry::Find("Camera");
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(dynamic_cast<Engine::Camera*>(entry->create().get()), nullptr);
}

} // namespace
