/*
 * Drives the two walker controllers through whole world steps and checks the velocity, position,
 * facing and landing event that come out. The fixture builds the scene; a test then sets up a
 * walker, advances the world with `Steps` and reads the result. A joystick direction set between
 * steps takes effect in the next one, since the controller works out its velocity during the step.
 */
#include "foundation/cameras/MainCameraRef.h"
#include "idle_arcade/IdleArcadeTypes.h"
#include "idle_arcade/walkers/MainCharacterSimpleWalkerController.h"
#include "idle_arcade/walkers/ScreenJoystickCharacterInput.h"
#include "idle_arcade/walkers/VisitorCharacterSimpleWalkerController.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/walker/GroundMover.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Vector3;
using OrvelSDK::Modules::IdleArcade::Walkers::MainCharacterSimpleWalkerController;
using OrvelSDK::Modules::IdleArcade::Walkers::ScreenJoystickCharacterInput;
using OrvelSDK::Modules::IdleArcade::Walkers::VisitorCharacterSimpleWalkerController;

constexpr float kStep = 0.02f;

// A floor whose top is at height 0, the main camera at (0, 9, -7) looking 50 degrees down, and walkers
// standing on the floor with the joystick's input beside them.
class WalkerControllers : public ::testing::Test {
protected:
    WalkerControllers() {
        OrvelSDK::Modules::IdleArcade::RegisterIdleArcadeTypes();
        auto* floor = Engine::SceneObject::Create("Floor");
        floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
        floor->AddComponent<Physics::BoxCollider>()->SetSize(Vector3(60, 1, 60));
        eye = Engine::SceneObject::Create("Main Camera");
        eye->transform()->SetPosition(Vector3(0, 9, -7));
        eye->transform()->SetEulerAngles(Vector3(50, 0, 0));
        eye->AddComponent<Engine::Camera>();
        cameraRef = eye->AddComponent<OrvelCore::Game::Cameras::MainCameraRef>();
    }

    // Adds the controller last, after the mover and the input that its `Start` looks up on the
    // same object. Each call overwrites `input`, so that member belongs to the walker made last.
    template <typename TWalker>
    TWalker* MakeWalker(const std::string& name, const Vector3& feet = Vector3(0.0f)) {
        auto* object = Engine::SceneObject::Create(name);
        object->transform()->SetPosition(feet);
        object->AddComponent<Physics::Rigidbody>();
        object->AddComponent<Physics::CapsuleCollider>();
        object->AddComponent<Walker::GroundMover>();
        input = object->AddComponent<ScreenJoystickCharacterInput>();
        return object->AddComponent<TWalker>();
    }
    MainCharacterSimpleWalkerController* MakePlayer(float speed = 5.0f) {
        auto* walker = MakeWalker<MainCharacterSimpleWalkerController>("Castaway");
        walker->mainCameraRef = cameraRef;
        walker->movementSpeed = speed;
        // One step runs `Start` and a first `FixedUpdate`, so the caller gets a walker that has
        // already found its components.
        world.Step(kStep);
        return walker;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(kStep);
        }
    }

    Engine::World world;
    Engine::SceneObject* eye = nullptr;
    OrvelCore::Game::Cameras::MainCameraRef* cameraRef = nullptr;
    ScreenJoystickCharacterInput* input = nullptr;
};

TEST_F(WalkerControllers, TheJoysticksDirectionBecomesAVelocityRelativeToTheCameraOnTheGround) {
    struct Case {
        const char* name;
        Vector3 stick;
        Vector3 cameraEuler;
        Vector3 velocity;
    };
    // At speed 5 the first case gives 0.9 * 5 = 4.5, because the remaining axis is not stretched
    // to full length. The diagonal has length 1.414 and is cut to 0.707 per axis, about 3.54 units
    // a second. A yaw of 90 turns the camera's forward to +x. Looking straight down, forward
    // flattens to nothing and only the sideways 0.5 * 5 = 2.5 is left.
    const Case cases[] = {
        {"the dead zone drops a small x", Vector3(0.1f, 0, 0.9f), Vector3(50, 0, 0), Vector3(0, 0, 4.5f)},
        {"a diagonal is capped at full speed", Vector3(1, 0, 1), Vector3(50, 0, 0),
         Vector3(0.70710677f, 0, 0.70710677f) * 5.0f},
        {"negative values past the dead zone", Vector3(-0.5f, 0, -0.15f), Vector3(50, 0, 0),
         Vector3(-2.5f, 0, 0)},
        {"a camera turned right turns the walk with it", Vector3(0, 0, 1), Vector3(50, 90, 0),
         Vector3(5, 0, 0)},
        {"a camera looking straight down has no ground forward", Vector3(0.5f, 0, 1), Vector3(90, 0, 0),
         Vector3(2.5f, 0, 0)},
    };
    MainCharacterSimpleWalkerController* walker = MakePlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eye->transform()->SetEulerAngles(c.cameraEuler);
        input->SetJoystickDirection(c.stick);
        // One step is enough, as the velocity is worked out afresh from stick and camera, with no
        // smoothing from the case before.
        Steps(1);
        EXPECT_NEAR(walker->velocity().x, c.velocity.x, 1e-3f);
        EXPECT_NEAR(walker->velocity().y, 0.0f, 1e-3f);
        EXPECT_NEAR(walker->velocity().z, c.velocity.z, 1e-3f);
        EXPECT_TRUE(walker->isGrounded());
    }
}

TEST_F(WalkerControllers, ThePlayerWalksAwayFromTheCameraTurningToItsDirectionAndStopsWhenTurnedOff) {
    MainCharacterSimpleWalkerController* walker = MakePlayer();
    input->SetJoystickDirection(Vector3(0, 0, 1));
    Steps(50);
    // The tolerance of 0.15 on the distance is one and a half steps of 0.1 units.
    const Vector3 at = walker->transform()->position();
    EXPECT_NEAR(at.z, 5.0f, 0.15f) << "one second at 5 units a second";
    EXPECT_NEAR(at.x, 0.0f, 1e-3f);
    EXPECT_NEAR(at.y, 0.0f, 0.02f);
    EXPECT_GT(Engine::Dot(walker->transform()->forward(), Vector3(0, 0, 1)), 0.999f);

    // The stick stays pushed forward, so the zero velocity comes from the switch alone.
    walker->TurnOffMovement();
    Steps(2);
    EXPECT_EQ(walker->movementVelocity(), Vector3(0.0f));
    const Vector3 stopped = walker->transform()->position();
    Steps(10);
    EXPECT_NEAR(Engine::Magnitude(walker->transform()->position() - stopped), 0.0f, 1e-3f);

    // Movement goes back on first, which leaves the missing camera as the only cause of the zero
    // direction.
    walker->TurnOnMovement();
    walker->mainCameraRef = nullptr;
    Steps(1);
    EXPECT_EQ(walker->movementVelocity(), Vector3(0.0f)) << "without a camera there is no direction";
}

TEST_F(WalkerControllers, WithoutAnInputTheWalkerOnlyFallsAndLandsOnce) {
    // Built by hand because `MakeWalker` would add a joystick input.
    auto* object = Engine::SceneObject::Create("Falling");
    object->transform()->SetPosition(Vector3(0, 2, 0));
    object->AddComponent<Physics::Rigidbody>();
    object->AddComponent<Physics::CapsuleCollider>();
    object->AddComponent<Walker::GroundMover>();
    auto* walker = object->AddComponent<VisitorCharacterSimpleWalkerController>();
    std::vector<float> landings;
    walker->onLand.Subscribe([&](const Vector3& velocity) { landings.push_back(velocity.y); });
    Steps(1);
    EXPECT_FALSE(walker->isGrounded());
    // One airborne step takes the vertical speed from 0 to -10 * 0.02 = -0.2.
    EXPECT_NEAR(walker->velocity().y, -10.0f * kStep, 1e-4f) << "gravity 10 while airborne";
    EXPECT_NEAR(walker->velocity().x, 0.0f, 1e-6f);
    // A fall of 2 units under gravity 10 takes about 0.63 seconds, or 32 steps; during the rest of
    // the 60 a repeated landing event would show up as a second entry.
    Steps(60);
    EXPECT_TRUE(walker->isGrounded());
    EXPECT_NEAR(object->transform()->position().y, 0.0f, 0.02f);
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_LT(landings.front(), 0.0f) << "it lands with the velocity it fell at";
}

TEST_F(WalkerControllers, AVisitorWalksAlongItsOwnForward) {
    auto* walker = MakeWalker<VisitorCharacterSimpleWalkerController>("Visitor");
    walker->movementSpeed = 2.0f;
    // A yaw of 90 points the walker's forward along +x, so a full forward stick gives x = 2; a
    // walk relative to the camera would give z = 2 instead.
    walker->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    Steps(1);
    input->SetJoystickDirection(Vector3(0, 0, 1));
    Steps(1);
    EXPECT_NEAR(walker->velocity().x, 2.0f, 1e-3f);
    EXPECT_NEAR(walker->velocity().z, 0.0f, 1e-3f);
}

} // namespace
