/*
 * Steps a small world with a real camera, a brain and virtual cameras, then checks which camera is
 * live, what pose and lens are shown and what the activation event reported. The fixture builds
 * the brain and logs each activation; tests add cameras, step the world and compare. A blend
 * begins on the step that notices the new camera and advances from the next one, so the timings
 * below count from that second step.
 */
#include "platform/camera_rig/CameraBrain.h"
#include "platform/camera_rig/FramingBody.h"
#include "platform/camera_rig/NoiseStage.h"
#include "platform/camera_rig/VirtualCamera.h"

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/test_support/VectorExpectations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using CameraRig::BlendDefinition;
using CameraRig::BrainUpdateMethod;
using CameraRig::CameraBrain;
using CameraRig::VirtualCamera;
using Engine::Vector3;

using EngineTesting::ExpectNear;

class CameraRigTest : public ::testing::Test {
protected:
    // The world member is constructed before this body runs, so the objects created here have a
    // world to live in.
    CameraRigTest() {
        Engine::SceneObject* object = Engine::SceneObject::Create("Main Camera");
        camera = object->AddComponent<Engine::Camera>();
        brain = object->AddComponent<CameraBrain>();
        // Reads activeBlend inside the event, which also checks that the blend is set up before
        // listeners are called. A cut logs a duration of 0.
        brain->onCameraActivated.AddListener([this](VirtualCamera* now, VirtualCamera* before) {
            const CameraRig::CameraBlend* blend = brain->activeBlend();
            activations.push_back({Name(now) + " from " + Name(before), blend ? blend->duration : 0.0f});
        });
    }
    // The time scale is global, so a test that paused the game must not leave the next one paused.
    ~CameraRigTest() override { Engine::Time::SetTimeScale(1.0f); }

    static std::string Name(const VirtualCamera* camera) { return camera ? camera->name() : "none"; }

    // Position and active state are set before the component is added, so the camera starts from
    // the right pose and an inactive one is not activated. Priority may come later because the
    // brain compares it at each update.
    VirtualCamera* AddCamera(const std::string& name, Vector3 position, int priority = 10,
                             bool active = true) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->transform()->SetPosition(position);
        object->SetActive(active);
        auto* virtualCamera = object->AddComponent<VirtualCamera>();
        virtualCamera->priority = priority;
        return virtualCamera;
    }
    Vector3 shown() const { return brain->transform()->position(); }

    Engine::World world;
    Engine::Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    std::vector<std::pair<std::string, float>> activations;
};

// The steps build on one another: each starts with the cameras as the previous one left them.
TEST_F(CameraRigTest, ShowsTheHighestPriorityWithTiesToTheMostRecentlyActivated) {
    // With cuts, a single step is enough for the shown position to equal the live camera's.
    brain->defaultBlend.style = BlendDefinition::Style::Cut;
    VirtualCamera* a = AddCamera("A", {1, 0, 0});
    VirtualCamera* b = AddCamera("B", {2, 0, 0});
    // Starts inactive, so its priority of 20 counts only once a step activates it.
    VirtualCamera* high = AddCamera("High", {3, 0, 0}, 20, false);
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* live;
    };
    const Step steps[] = {
        {"the later of two equals", [] {}, "B"},
        {"a higher priority", [&] { high->sceneObject()->SetActive(true); }, "High"},
        {"it leaves", [&] { high->sceneObject()->SetActive(false); }, "B"},
        {"the other equal activated again",
         [&] {
             // Switching off and on gives A a newer activation order than B, which wins the tie at
             // priority 10.
             a->sceneObject()->SetActive(false);
             a->sceneObject()->SetActive(true);
         },
         "A"},
        {"a disabled camera takes no part", [&] { a->SetEnabled(false); }, "B"},
        {"priority raised in place",
         [&] {
             // A is now the latest activated, so B can win only through its priority of 11 against
             // 10.
             a->SetEnabled(true);
             b->priority = 11;
         },
         "B"},
    };
    for (const Step& step : steps) {
        step.change();
        world.Step(0.1f);
        EXPECT_EQ(Name(brain->activeVirtualCamera()), step.live) << step.what;
        EXPECT_EQ(shown(), brain->activeVirtualCamera()->transform()->position()) << step.what;
    }
}

// Pausing with a time scale of 0 shows that blends count unscaled seconds.
TEST_F(CameraRigTest, FirstLiveCameraIsACutAndLaterOnesBlendInUnscaledTime) {
    VirtualCamera* a = AddCamera("A", {0, 0, 0});
    a->lens.fieldOfView = 40.0f;
    world.Step(0.1f);
    EXPECT_EQ(shown(), Vector3(0, 0, 0));
    EXPECT_EQ(camera->fieldOfView, 40.0f);
    EXPECT_FALSE(brain->isBlending());

    Engine::Time::SetTimeScale(0.0f);
    VirtualCamera* b = AddCamera("B", {10, 0, 0});
    b->lens.fieldOfView = 60.0f;
    b->lens.orthographicSize = 9.0f;
    // This step only starts the blend; elapsed stays 0, so A's pose is still shown.
    world.Step(0.5f);
    ASSERT_TRUE(brain->isBlending());
    EXPECT_EQ(brain->activeBlend()->from.get(), a);
    EXPECT_EQ(brain->activeBlend()->to.get(), b);
    EXPECT_EQ(shown(), Vector3(0, 0, 0)) << "a blend starts from the pose shown";
    world.Step(0.5f);
    world.Step(0.5f);
    // Half of the default 2 s: the ease in-out is half way.
    ExpectNear({5, 0, 0}, shown());
    // Halfway between the lenses: 40 and 60 give 50, and the default orthographic size 5 and 9
    // give 7.
    EXPECT_NEAR(camera->fieldOfView, 50.0f, 1e-3f);
    EXPECT_NEAR(camera->orthographicSize, 7.0f, 1e-3f);
    EXPECT_FLOAT_EQ(brain->activeBlend()->elapsed, 1.0f);
    // Elapsed is 1.5 of 2 seconds: 0.75 eases to about 0.84, which puts x near 8.4.
    world.Step(0.5f);
    EXPECT_GT(shown().x, 5.0f);
    EXPECT_LT(shown().x, 10.0f);
    // Elapsed reaches the duration, so the blend is dropped and B's state is written as it is,
    // which allows exact comparisons.
    world.Step(0.5f);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_EQ(shown(), Vector3(10, 0, 0));
    EXPECT_EQ(camera->fieldOfView, 60.0f);

    using Activation = std::pair<std::string, float>;
    EXPECT_THAT(activations,
                testing::ElementsAre(Activation{"A from none", 0.0f}, Activation{"B from A", 2.0f}));
}

// B is replaced halfway through its blend, at x = 5, and the view must go on from there rather
// than jump to B.
TEST_F(CameraRigTest, AnInterruptedBlendStartsTheNextFromThePoseShown) {
    AddCamera("A", {0, 0, 0});
    world.Step(0.1f);
    AddCamera("B", {10, 0, 0});
    world.Step(0.1f);
    // One second into the two-second blend, the easing gives exactly one half.
    world.Step(1.0f);
    ExpectNear({5, 0, 0}, shown());

    VirtualCamera* c = AddCamera("C", {5, 10, 0});
    // Starts the blend to C, whose first pose is the one on screen, (5, 0, 0).
    world.Step(0.1f);
    ASSERT_TRUE(brain->isBlending());
    EXPECT_EQ(brain->activeBlend()->to.get(), c);
    ExpectNear({5, 0, 0}, shown());
    // Only y changes, as C shares the x of 5 where the blend began: half of 10 is 5.
    world.Step(1.0f);
    ExpectNear({5, 5, 0}, shown());
    world.Step(1.0f);
    ExpectNear({5, 10, 0}, shown());
    // The event names the previous live camera, B, although its pose was never fully reached.
    EXPECT_EQ(activations.back().first, "C from B");
}

// Both cameras stand at the origin, so only the rotation can change the view.
TEST_F(CameraRigTest, RotationBlendsAlongTheShortestArc) {
    VirtualCamera* a = AddCamera("A", {0, 0, 0});
    world.Step(0.1f);
    VirtualCamera* b = AddCamera("B", {0, 0, 0});
    b->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    (void)a;
    world.Step(0.1f);
    // Half of the blend from 0 to 90 degrees about y is 45 degrees.
    world.Step(1.0f);
    ExpectNear(Engine::Quaternion::Euler(0, 45, 0) * Engine::Directions::forward,
               brain->transform()->forward());
}

// The default duration stays at 2 seconds here; the Cut style alone has to rule out a blend.
TEST_F(CameraRigTest, ACutBlendSwitchesAtOnce) {
    brain->defaultBlend.style = BlendDefinition::Style::Cut;
    AddCamera("A", {0, 0, 0});
    world.Step(0.1f);
    AddCamera("B", {10, 0, 0});
    world.Step(0.1f);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_EQ(shown(), Vector3(10, 0, 0));
    EXPECT_EQ(activations.back(), std::make_pair(std::string("B from A"), 0.0f));
}

// The brain is already enabled, so changing the mode has to move its hook at once.
TEST_F(CameraRigTest, PhysicsStepModeMovesOnlyWithTheSteps) {
    brain->SetUpdateMethod(BrainUpdateMethod::FixedUpdate);
    EXPECT_EQ(brain->updateMethod(), BrainUpdateMethod::FixedUpdate);
    AddCamera("A", {0, 0, 0});
    // A step as long as the fixed interval lets one physics step run, and with it the brain.
    world.Step(Engine::Time::fixedDeltaTime());
    EXPECT_EQ(Name(brain->activeVirtualCamera()), "A");
    AddCamera("B", {10, 0, 0});
    Engine::Time::SetTimeScale(0.0f);
    // At time scale 0 the frame passes without a physics step, so B goes unnoticed despite being
    // the newer camera.
    world.Step(0.5f);
    EXPECT_EQ(Name(brain->activeVirtualCamera()), "A") << "no physics step ran";
    Engine::Time::SetTimeScale(1.0f);
    world.RunFor(0.5f);
    EXPECT_EQ(Name(brain->activeVirtualCamera()), "B");
    // Changing the mode midway keeps the blend; the 2 seconds that follow are enough to finish it
    // from any point.
    brain->SetUpdateMethod(BrainUpdateMethod::LateUpdate);
    world.RunFor(2.0f);
    EXPECT_EQ(shown(), Vector3(10, 0, 0));
}

// The expected points are target + offset - forward * distance, with forward along +x throughout.
TEST_F(CameraRigTest, FramingBodyKeepsTheCameraItsDistanceBehindTheTarget) {
    Engine::SceneObject* target = Engine::SceneObject::Create("Target");
    target->transform()->SetPosition({0, 0, 20});
    VirtualCamera* a = AddCamera("A", {3, 4, 0});
    a->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0)); // looking along +x
    auto* framing = a->sceneObject()->AddComponent<CameraRig::FramingBody>();
    framing->cameraDistance = 10.0f;
    a->follow = target->transform();
    // From (0, 0, 20), ten units back along +x gives (-10, 0, 20); the starting position (3, 4, 0)
    // has no influence.
    world.Step(0.1f);
    ExpectNear({-10, 0, 20}, shown());

    framing->cameraDistance = 4.0f;
    framing->trackedObjectOffset = {0, 2, 0};
    target->transform()->SetPosition({0, 0, 30});
    // The offset raises the followed point to (0, 2, 30), and four units back gives (-4, 2, 30).
    world.Step(0.1f);
    ExpectNear({-4, 2, 30}, shown());

    // With damping the gap shrinks by e every damping seconds.
    framing->damping = 1.0f;
    // The wanted point moves 10 units along z. After one second with damping 1 a gap of 10 / e,
    // about 3.68, is left, so z is near 36.32.
    target->transform()->SetPosition({0, 0, 40});
    world.Step(1.0f);
    ExpectNear({-4, 2, 40 - 10 / 2.7182818f}, shown(), 1e-3f);
}

// The direction from the origin to (10, 0, 0) normalises to +x, which the brain must then show as
// its forward.
TEST_F(CameraRigTest, LookAtTurnsTheCameraToItsTarget) {
    Engine::SceneObject* target = Engine::SceneObject::Create("Target");
    target->transform()->SetPosition({10, 0, 0});
    VirtualCamera* a = AddCamera("A", {0, 0, 0});
    a->lookAt = target->transform();
    world.Step(0.1f);
    ExpectNear({1, 0, 0}, brain->transform()->forward());
}

// Covers gain 0 first, where the pose has to match exactly, then a gain of 2 with limits on reach
// and speed.
TEST_F(CameraRigTest, NoiseShakesSmoothlyWithinItsAmplitudeAndNotAtAllAtGainZero) {
    VirtualCamera* a = AddCamera("A", {1, 2, 3});
    a->transform()->SetRotation(Engine::Quaternion::Euler(10, 20, 0));
    auto* noise = a->sceneObject()->AddComponent<CameraRig::NoiseStage>();
    noise->positionAmplitude = {0.5f, 0.5f, 0.5f};
    noise->rotationAmplitude = {2, 2, 2};
    noise->amplitudeGain = 0.0f;
    for (int i = 0; i < 10; ++i) {
        // The noise keeps advancing at gain 0; its offsets are merely multiplied to zero.
        world.Step(0.05f);
        EXPECT_EQ(shown(), Vector3(1, 2, 3));
        EXPECT_EQ(brain->transform()->rotation(), a->transform()->rotation());
    }

    // An amplitude of 0.5 times a gain of 2 allows up to 1 unit per axis, so the offset is at most
    // the square root of 3 long.
    noise->amplitudeGain = 2.0f;
    world.Step(0.02f);
    Vector3 last = shown();
    bool moved = false;
    // At 1 cycle per second a step covers 0.02 cycles: at a slope of about 9.22 that is 0.184 per
    // axis, or 0.32 over three axes, just under the 0.33 limit.
    for (int i = 0; i < 40; ++i) {
        world.Step(0.02f);
        const Vector3 offset = shown() - Vector3(1, 2, 3);
        EXPECT_LE(Engine::Magnitude(offset), 1.0f * 1.7321f + 1e-4f);
        // The waves' steepest slope: 2 pi (0.6 + 0.4 * 2.17) per cycle on each of three axes.
        EXPECT_LT(Engine::Distance(shown(), last), 0.33f) << "no jumps";
        // Without this check, noise that never moved would satisfy both limits.
        moved = moved || Engine::Magnitude(offset) > 0.01f;
        last = shown();
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 3)) << "the noise moves the view, not the camera";
}

TEST_F(CameraRigTest, NoiseIsTheSameEveryRunAndRunsWhilePaused) {
    // Each run has its own world and a new noise stage, so the cycle count starts from zero.
    auto run = [](float timeScale) {
        Engine::World other;
        Engine::Time::SetTimeScale(timeScale);
        auto* object = Engine::SceneObject::Create("Main");
        auto* ownBrain = object->AddComponent<CameraBrain>();
        auto* a = Engine::SceneObject::Create("A")->AddComponent<VirtualCamera>();
        auto* noise = a->sceneObject()->AddComponent<CameraRig::NoiseStage>();
        noise->positionAmplitude = {1, 1, 1};
        noise->frequencyGain = 3.0f;
        other.Step(0.1f);
        // The two steps add up to 0.47 s, which at a frequency gain of 3 is 1.41 cycles.
        other.Step(0.37f);
        return ownBrain->transform()->position();
    };
    const Vector3 first = run(1.0f);
    EXPECT_EQ(first, run(1.0f));
    // At time scale 0 the result must still match, since the noise is fed unscaled time.
    EXPECT_EQ(first, run(0.0f));
    // Rules out runs that agree only because nothing moved.
    EXPECT_GT(Engine::Magnitude(first), 0.01f);
}

// The brain's reference to the destroyed camera reads as null, so the change to A counts as having
// no previous camera and is a cut.
TEST_F(CameraRigTest, ADestroyedLiveCameraHandsOverWithoutABlendFromIt) {
    AddCamera("A", {0, 0, 0});
    VirtualCamera* b = AddCamera("B", {10, 0, 0});
    world.Step(0.1f);
    EXPECT_EQ(brain->activeVirtualCamera(), b);
    Engine::Destroy(b->sceneObject());
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_EQ(Name(brain->activeVirtualCamera()), "A");
    // The default two-second blend is still set, yet A's exact position shows after 0.2 s, so no
    // blend can have run.
    EXPECT_EQ(shown(), Vector3(0, 0, 0));
}

} // namespace
