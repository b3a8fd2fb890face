/*
 * Tests how the main virtual camera's framing distance follows competing requests and how its
 * noise gain fades after a shake. Both controllers work through the shared scene's camera
 * controller, so that one is made first; then a test asks for a distance or a shake, runs the
 * world so the change can play, and reads the result from the camera's own component. The last
 * test uses a main camera that has neither component.
 */
#include "CameraSceneFixture.h"

#include "framework/levels_economy/cameras/MainVCamDistanceController.h"
#include "framework/levels_economy/cameras/VCamMainShakeController.h"
#include "platform/tween/Tweens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using OrvelCore::Game::Cameras::MainVCamDistanceController;
using OrvelCore::Game::Cameras::VCamMainShakeController;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class CameraDistanceTest : public CameraTests::CameraSceneFixture {
protected:
    CameraDistanceTest() {
        MakeController();
        distance.virtualCameraController = controller.get();
        // Comes after the camera controller is made and assigned, since the distance is applied to
        // that controller's main camera.
        distance.Initialize();
    }
    float current() const { return main->GetComponent<CameraRig::FramingBody>()->cameraDistance; }

    MainVCamDistanceController distance;
};

TEST_F(CameraDistanceTest, TheLargestOpenRequestWinsAndTheDefaultReturnsWithNone) {
    // The same 12 that the fixture gave the framing body.
    EXPECT_EQ(distance.defaultDistance, 12.0f);
    struct Step {
        const char* what;
        std::function<void()> change;
        float expected;
    };
    // The steps build on each other, so their order matters. The open requests go {17}, {17, 20},
    // {17}, {17, 17}, {17}, {17} and empty: equal requests are counted singly, and removing an
    // unknown value changes nothing.
    const Step steps[] = {
        {"request 17", [&] { distance.RequestDistance(17.0f); }, 17.0f},
        {"request 20", [&] { distance.RequestDistance(20.0f); }, 20.0f},
        {"remove 20", [&] { distance.RemoveRequestedDistance(20.0f); }, 17.0f},
        {"a second 17", [&] { distance.RequestDistance(17.0f); }, 17.0f},
        {"remove one 17", [&] { distance.RemoveRequestedDistance(17.0f); }, 17.0f},
        {"remove a value never asked for", [&] { distance.RemoveRequestedDistance(30.0f); }, 17.0f},
        {"remove the last 17", [&] { distance.RemoveRequestedDistance(17.0f); }, 12.0f},
    };
    for (const Step& step : steps) {
        step.change();
        // Just over the four seconds of the ease, so each step is judged at rest.
        world.RunFor(4.1f);
        EXPECT_NEAR(current(), step.expected, 1e-3f) << step.what;
    }
    EXPECT_TRUE(distance.requests().empty());
}

TEST_F(CameraDistanceTest, ChangesEaseOverFourScaledSecondsAndAnInterruptionStartsFromWhereItIs) {
    distance.RequestDistance(20.0f);
    world.RunFor(2.0f);
    const float halfWay = current();
    // Only checked to lie between the two ends, so the test does not depend on the shape of the
    // ease.
    EXPECT_GT(halfWay, 12.0f);
    EXPECT_LT(halfWay, 20.0f);
    Engine::Time::SetTimeScale(0.0f);
    world.RunFor(1.0f);
    EXPECT_EQ(current(), halfWay) << "scaled time stands still while paused";
    Engine::Time::SetTimeScale(1.0f);
    distance.RemoveRequestedDistance(20.0f);
    world.Step(1.0f / 60.0f);
    // The margin of 0.2 leaves room for the one frame of easing already played.
    EXPECT_NEAR(current(), halfWay, 0.2f) << "the new tween starts from the distance reached";
    world.RunFor(4.1f);
    EXPECT_NEAR(current(), 12.0f, 1e-3f);
}

TEST_F(CameraDistanceTest, ARequestWithinAHundredthOfTheDistanceStartsNoTween) {
    // Off by 0.005, under the threshold of 0.01, while 13 is off by a whole unit.
    distance.RequestDistance(12.005f);
    EXPECT_FALSE(Tween::IsTweening(&distance));
    distance.RequestDistance(13.0f);
    EXPECT_TRUE(Tween::IsTweening(&distance));
}

TEST_F(CameraDistanceTest, DestroyingTheFramingBodysObjectEndsItsTween) {
    distance.RequestDistance(20.0f);
    // The controller, under which the tween is looked up, outlives the framing body, so the tween
    // has to end although its owner is still there.
    Engine::DestroyImmediate(main->sceneObject());
    world.RunFor(0.5f);
    EXPECT_FALSE(Tween::IsTweening(&distance));
}

class CameraShakeTest : public CameraTests::CameraSceneFixture {
protected:
    CameraShakeTest() {
        MakeController();
        shake.virtualCameraController = controller.get();
        shake.Construct();
    }
    float gain() const { return main->GetComponent<CameraRig::NoiseStage>()->amplitudeGain; }

    VCamMainShakeController shake;
};

TEST_F(CameraShakeTest, AShakeFadesLinearlyFromItsIntensityToZero) {
    // Halfway through one second the gain is 2 * (1 - 0.5) = 1; after 1.1 seconds it must be
    // exactly zero, with no remainder left shaking the camera.
    shake.Shake(2.0f, 1.0f);
    world.RunFor(0.5f);
    EXPECT_NEAR(gain(), 1.0f, 0.05f);
    world.RunFor(0.6f);
    EXPECT_EQ(gain(), 0.0f);

    shake.Shake(4.0f, 2.0f);
    world.RunFor(1.0f);
    // The running shake is at about 2 by now, yet the weaker one takes over: one frame later the
    // gain is about 1 - 1/60 = 0.98.
    shake.Shake(1.0f, 1.0f);
    world.Step(1.0f / 60.0f);
    EXPECT_NEAR(gain(), 1.0f, 0.05f) << "a new shake replaces the running one";
}

TEST(CameraRigMissing, AMainCameraWithoutFramingOrNoiseIsAnErrorAndMovesNothing) {
    // Has a world of its own, because the fixture's main camera comes with both components.
    Engine::World world;
    auto config = std::make_unique<CameraTests::VirtualCameraIdDataConfig>();
    config->id = "Main";
    auto* object = Engine::SceneObject::Create("Bare Main");
    object->AddComponent<CameraRig::VirtualCamera>();
    auto* link = object->AddComponent<CameraTests::VirtualCameraLink>();
    link->_idConfig = config.get();
    CameraTests::VirtualCameraController controller;
    controller.virtualCameraLinks = {link};
    controller.Construct();

    // Opened after the camera controller is constructed, so the two errors belong to the distance
    // and shake controllers. The later requests and the shake must add no more.
    Log::Capture log;
    MainVCamDistanceController distance;
    distance.virtualCameraController = &controller;
    distance.Initialize();
    VCamMainShakeController shake;
    shake.virtualCameraController = &controller;
    shake.Construct();
    distance.RequestDistance(20.0f);
    distance.RemoveRequestedDistance(20.0f);
    shake.Shake(1.0f, 1.0f);
    world.RunFor(0.5f);
    const auto errors = CameraTests::Messages(log);
    ASSERT_EQ(errors.size(), 2U);
    EXPECT_THAT(errors[0], HasSubstr("\"Bare Main\" has no framing body"));
    EXPECT_THAT(errors[1], HasSubstr("\"Bare Main\" has no noise stage"));
}

} // namespace
