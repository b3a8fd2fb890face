/*
 * Tests the components that place a camera to suit the view: one backs it off until a world width
 * fills the view, the other sets its local z from the screen's ratio of width to height. Most
 * tests set the fields directly and call UpdateSelf; one leaves the call to the world's ticks to
 * check the update method. The last test covers the authored side, where types are found by name
 * and fields are read from Json.
 */
#include "framework/levels_economy/cameras/CameraFitter.h"
#include "framework/levels_economy/cameras/CameraTypes.h"
#include "framework/levels_economy/cameras/VirtualCameraSwitchTrigger.h"
#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/assets/TypeRegistry.h"

#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

namespace {

using OrvelCore::Game::Cameras::CameraFitterByWorldWidth;
using OrvelCore::Game::Cameras::CameraFitterZByScreenRatio;
using OrvelCore::Tools::UpdateMethod;

class CameraFitterTest : public ::testing::Test {
protected:
    // The screen size is static and the ratio test changes it, so it is put back before another
    // test can see it.
    ~CameraFitterTest() override { Engine::Screen::Reset(); }
    Engine::World world;
};

TEST_F(CameraFitterTest, WorldWidthBacksTheCameraOffUntilTheWidthFillsTheView) {
    struct Case {
        float width, minWidth, multiplier, fieldOfView, aspect;
        float frustumHeight, distance;
    };
    // The larger width times the multiplier, divided by the aspect, gives the frustum height, and
    // half of that over the tangent of half the field of view gives the distance. First case: 10 *
    // 1 / 0.5 = 20, then 10 / tan(30°) = 17.3205. Third case: 10 * 2 / 1 = 20, then 10 / tan(45°)
    // = 10.
    const Case cases[] = {
        {6, 10, 1, 60, 0.5f, 20.0f, 17.3205f},  // the minimum width wins
        {12, 10, 1, 60, 0.5f, 24.0f, 20.7846f}, // a wider authored width
        {6, 10, 2, 90, 1.0f, 20.0f, 10.0f},
    };
    for (const Case& c : cases) {
        auto* object = Engine::SceneObject::Create("Camera");
        object->transform()->SetRotation(Engine::Quaternion::Euler(90, 0, 0)); // looking down
        auto* camera = object->AddComponent<Engine::Camera>();
        camera->fieldOfView = c.fieldOfView;
        camera->SetAspect(c.aspect);
        auto* fitter = object->AddComponent<CameraFitterByWorldWidth>();
        fitter->cam = camera;
        fitter->centerX = 3.0f;
        fitter->width = c.width;
        fitter->minWidth = c.minWidth;
        fitter->multiplier = c.multiplier;
        fitter->UpdateSelf();
        EXPECT_NEAR(fitter->_frustumHeight, c.frustumHeight, 1e-3f);
        EXPECT_NEAR(fitter->_distance, c.distance, 1e-3f);
        // Looking straight down, backing off means going up, so the whole distance shows in y
        // while x is the authored centre and z stays at zero.
        const Engine::Vector3 at = object->transform()->position();
        EXPECT_NEAR(at.x, 3.0f, 1e-4f);
        EXPECT_NEAR(at.y, c.distance, 1e-3f);
        EXPECT_NEAR(at.z, 0.0f, 1e-3f);
    }
}

TEST_F(CameraFitterTest, WorldWidthLeavesTheCameraForAViewOfNoSize) {
    struct Case {
        float fieldOfView, aspect;
    };
    // With a zero angle or a zero aspect the distance would need a division by zero, and a
    // negative angle would put the camera on the wrong side.
    for (const Case& c : {Case{0.0f, 1.0f}, Case{-10.0f, 1.0f}, Case{60.0f, 0.0f}}) {
        auto* object = Engine::SceneObject::Create("Camera");
        object->transform()->SetPosition({1, 2, 3});
        auto* camera = object->AddComponent<Engine::Camera>();
        camera->fieldOfView = c.fieldOfView;
        camera->SetAspect(c.aspect);
        auto* fitter = object->AddComponent<CameraFitterByWorldWidth>();
        fitter->cam = camera;
        // A new capture for each case, so each must log exactly one error of its own.
        Log::Capture log;
        fitter->UpdateSelf();
        EXPECT_EQ(object->transform()->position(), Engine::Vector3(1, 2, 3));
        EXPECT_EQ(log.Count(Log::Level::Error), 1U);
    }
}

TEST_F(CameraFitterTest, ScreenRatioMovesAlongZWithinTheAuthoredRange) {
    struct Case {
        int width, height;
        float offset;
    };
    // The offset is interpolated between the two ratios and held at the ends. 750 / 1000 = 0.75
    // lies halfway from 0.5 to 1, giving -2 + 0.5 * 6 = 1 and z = 11, while 0.4 stays at -2 and
    // 2.0 at 4.
    const Case cases[] = {
        {400, 1000, -2.0f}, // below the lower ratio
        {500, 1000, -2.0f}, {750, 1000, 1.0f},
        {1000, 1000, 4.0f}, {2000, 1000, 4.0f}, // above the upper ratio
    };
    auto* object = Engine::SceneObject::Create("Camera");
    auto* fitter = object->AddComponent<CameraFitterZByScreenRatio>();
    // The offset is added to this authored position, not to where the camera stands. One fitter
    // serves all the cases, so offsets that piled up from call to call would show.
    fitter->_originalPosition = {1, 2, 10};
    fitter->_lowerRatio = 0.5f;
    fitter->_lowerOffsetZ = -2.0f;
    fitter->_upperRatio = 1.0f;
    fitter->_upperOffsetZ = 4.0f;
    for (const Case& c : cases) {
        Engine::Screen::SetSize(c.width, c.height);
        fitter->UpdateSelf();
        EXPECT_NEAR(object->transform()->localPosition().z, 10.0f + c.offset, 1e-4f) << c.width;
        EXPECT_EQ(object->transform()->localPosition().x, 1.0f);
    }
}

TEST_F(CameraFitterTest, TheUpdateMethodPicksTheTick) {
    struct Case {
        UpdateMethod method;
        bool movesWithFrames;
    };
    for (const Case& c : {Case{UpdateMethod::None, false}, Case{UpdateMethod::Frame, true},
                          Case{UpdateMethod::LateFrame, true}, Case{UpdateMethod::PhysicsStep, true}}) {
        auto* object = Engine::SceneObject::Create("Camera");
        auto* fitter = object->AddComponent<CameraFitterZByScreenRatio>();
        fitter->_updateMethod = c.method;
        fitter->_originalPosition = {0, 0, 7};
        // With equal offsets the result is 7 + 1 = 8 whatever the screen's ratio, so the test
        // depends only on whether a tick came.
        fitter->_lowerOffsetZ = 1.0f;
        fitter->_upperOffsetZ = 1.0f;
        // UpdateSelf is not called here. The run has to be long enough for a physics step as well
        // as for frames.
        world.RunFor(0.1f);
        EXPECT_EQ(object->transform()->localPosition().z == 8.0f, c.movesWithFrames)
            << static_cast<int>(c.method);
    }
}

} // namespace

namespace {

TEST(CameraTypes, LinksTriggersAndFittersAreKnownToAuthoredFiles) {
    // Must come before the lookups, which find only registered types.
    OrvelCore::Game::Cameras::RegisterVirtualCameraTypes();
    for (const char* name :
         {"VirtualCameraLink", "VirtualCameraSwitchTrigger", "VirtualCameraSwitchMainTrigger", "CameraFitter",
          "CameraFitterByWorldWidth", "CameraFitterZByScreenRatio"}) {
        EXPECT_NE(Engine::ComponentRegistry::Find(name), nullptr) << name;
    }
    Engine::World world;
    auto* fitter = Engine::SceneObject::Create("Camera")->AddComponent<CameraFitterZByScreenRatio>();
    Engine::ReadContext context("Scene.json");
    // The update method is given by its name, and the Json numbers are narrowed to float, which is
    // why the checks below compare with 0.4f exactly.
    Engine::FieldsOf<CameraFitterZByScreenRatio>().Read(
        Engine::Json{{"_updateMethod", "LateFrame"}, {"_lowerRatio", 0.4}, {"_upperOffsetZ", 3.0}}, *fitter,
        context);
    EXPECT_EQ(context.errorCount(), 0);
    EXPECT_EQ(fitter->_updateMethod, UpdateMethod::LateFrame);
    EXPECT_EQ(fitter->_lowerRatio, 0.4f);
    EXPECT_EQ(fitter->_upperOffsetZ, 3.0f);

    auto* trigger = Engine::SceneObject::Create("Trigger")
                        ->AddComponent<OrvelCore::Game::Cameras::VirtualCameraSwitchMainTrigger>();
    Engine::FieldsOf<OrvelCore::Game::Cameras::VirtualCameraSwitchMainTrigger>().Read(
        Engine::Json{{"_onExitSwitchToMain", true}}, *trigger, context);
    EXPECT_TRUE(trigger->_onExitSwitchToMain);
}

} // namespace
