/*
 * Tests the ground mover by letting a small test controller drive it through whole physics steps.
 * ScriptedInput supplies the direction and jump, TestWalker turns them into a velocity once per
 * fixed step, and GroundMover probes the ground and passes that velocity to the rigidbody. The
 * fixture builds a floor and the walkers, and the tests step a world and then read positions,
 * events and log lines. The last test needs no physics: it reads the mover's authored fields from
 * JSON.
 */
#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ContactListeners.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reactive/ScopedSubscription.h"
#include "platform/walker/GroundMover.h"
#include "platform/walker/WalkerBase.h"
#include "platform/walker/WalkerInput.h"
#include "platform/walker/WalkerTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Engine::Vector3;

// Input that a test sets by hand; it stays as set until the test changes it, so one assignment
// holds for as many steps as follow.
class ScriptedInput : public Walker::WalkerInput {
public:
    float horizontalInput() const override { return direction.x; }
    float verticalInput() const override { return direction.z; }
    bool jumpPressed() const override { return jump; }

    // On the ground plane: x is the horizontal input and z the vertical one, while y is not read.
    Vector3 direction{0.0f};
    bool jump = false;
};

// The walker controllers' physics step, as the characters' controllers take it: ground, direction,
// gravity 10 while airborne, velocity to the mover.
class TestWalker : public Walker::WalkerBase {
public:
    Vector3 velocity() const override { return _lastVelocity; }
    Vector3 movementVelocity() const override { return _lastVelocity; }
    bool isGrounded() const override { return _grounded; }

    float speed = 4.0f;
    float gravity = 10.0f;

protected:
    // The ground is probed first, because landing, gravity and jumping below all depend on the
    // answer. The velocity goes to the mover last, once they have all had their say.
    void FixedUpdate() override {
        auto* mover = GetComponent<Walker::GroundMover>();
        auto* input = GetComponent<ScriptedInput>();
        mover->CheckGround();
        // _grounded still holds the previous step's answer here, so this is true only on the step
        // that finds ground again. _lastVelocity has not been recomputed either, so listeners
        // receive the speed of the fall.
        if (!_grounded && mover->isGrounded()) {
            RaiseLand(_lastVelocity);
        }
        _grounded = mover->isGrounded();
        Vector3 direction =
            input != nullptr ? Vector3(input->horizontalInput(), 0, input->verticalInput()) : Vector3(0);
        // Only longer directions are shortened, so a half-pushed stick still walks at half speed.
        // Input (1, 0, 1) has length 1.41 and becomes 0.71 on each axis, about 2.83 units a second
        // at speed 4. A NaN length fails this comparison and passes through unchanged.
        if (Engine::Magnitude(direction) > 1.0f) {
            direction = Engine::Normalized(direction);
        }
        const float step = sceneObject()->world().clock().fixedDeltaTime;
        // Each airborne step of 0.02 s adds 10 * 0.02 = 0.2 units a second of falling speed.
        if (!_grounded) {
            _verticalSpeed -= gravity * step;
        } else if (_verticalSpeed <= 0.0f) {
            // Only a falling or resting speed is cleared on the ground. An upward one is kept, so
            // a jump survives if the next probe still finds the ground.
            _verticalSpeed = 0.0f;
        }
        if (input != nullptr && _grounded && input->jumpPressed()) {
            RaiseJump(_lastVelocity);
            // Cleared at once, so that the sensor range set below is already the airborne one in
            // the step of the jump.
            _grounded = false;
            _verticalSpeed = 5.0f;
        }
        _lastVelocity = direction * speed + Engine::Directions::up * _verticalSpeed;
        mover->SetExtendedSensorRange(_grounded);
        mover->SetVelocity(_lastVelocity);
    }

private:
    Vector3 _lastVelocity{0.0f};
    float _verticalSpeed = 0.0f;
    bool _grounded = false;
};

// Records the names of the triggers its object enters, in order and with repeats, so a test can
// compare the whole list.
class TriggerLog : public Engine::Component, public Physics::ITriggerListener {
public:
    void OnTriggerEnter(Physics::Collider& other) override { entered.push_back(other.name()); }
    std::vector<std::string> entered;
};

// A floor whose top is at height 0 and the walkers put on it, stepped by physics steps of 0.02 s.
class Walkers : public ::testing::Test {
protected:
    // The box is 1 thick and centred at -0.5, which puts its top at 0. It reaches from -20 to 20
    // on x and z.
    Walkers() { Box("Floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40)); }

    // The position is the box's centre, so its top lies at center.y + size.y / 2. Without a parent
    // the object stands on its own.
    Physics::BoxCollider* Box(const std::string& name, const Vector3& center, const Vector3& size,
                              Engine::Transform* parent = nullptr) {
        auto* object = Engine::SceneObject::Create(name, parent);
        object->transform()->SetPosition(center);
        auto* box = object->AddComponent<Physics::BoxCollider>();
        box->SetSize(size);
        return box;
    }

    // Adds the rigidbody and capsule that GroundMover needs before the mover itself, and the
    // controller last. The input member then points at this walker's input, replacing that of a
    // walker made earlier.
    TestWalker* MakeWalker(const Vector3& feet, Engine::Transform* parent = nullptr) {
        auto* object = Engine::SceneObject::Create("Walker", parent);
        object->transform()->SetPosition(feet);
        object->AddComponent<Physics::Rigidbody>();
        object->AddComponent<Physics::CapsuleCollider>();
        object->AddComponent<Walker::GroundMover>();
        input = object->AddComponent<ScriptedInput>();
        return object->AddComponent<TestWalker>();
    }

    void Run(float seconds) {
        // Rounded rather than cut off: a float quotient such as 0.2 / 0.02 may fall just below 10,
        // and truncating it would lose a step.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.02f)); ++i) {
            world.Step(0.02f);
        }
    }

    // Members are built before the constructor's body runs, so the world exists by the time the
    // floor is made.
    Engine::World world;
    ScriptedInput* input = nullptr;
};

TEST_F(Walkers, ClimbLowStepsAndAreStoppedOrSlidByWhatIsHigher) {
    struct Case {
        const char* name;
        Vector3 obstacleCenter;
        Vector3 obstacleSize;
        Vector3 input;
        Vector3 expected;
        float tolerance;
    };
    // Each obstacle is 4 wide and centred at x 3, so its near face stands at 3 - 2 = 1.
    const std::vector<Case> cases{
        // 1 s at 4 u/s toward a 0.2 step from x 1: on top of it at x 4.
        {"a 0.2 step is climbed", Vector3(3, 0.1f, 0), Vector3(4, 0.2f, 8), Vector3(1, 0, 0),
         Vector3(4, 0.2f, 0), 0.1f},
        // A 0.5 box from x 1 stops the capsule (radius 0.5) where its lower cap meets the edge.
        {"a 0.5 box blocks", Vector3(3, 0.25f, 0), Vector3(4, 0.5f, 8), Vector3(1, 0, 0), Vector3(0.6f, 0, 0),
         0.1f},
        // Walking at 45 degrees into a wall at x 1: it slides along (4 cos 45 a second when free, less
        // the wall's friction).
        {"a wall slides it along", Vector3(3, 1, 0), Vector3(4, 2, 20), Vector3(1, 0, 1),
         Vector3(0.5f, 0, 2.1f), 0.15f},
    };
    for (const Case& c : cases) {
        // Each case gets a world of its own, with its own floor, so no obstacle or walker is left
        // over from the case before.
        Engine::World course;
        Box("Floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
        Box("Obstacle", c.obstacleCenter, c.obstacleSize);
        TestWalker* walker = MakeWalker(Vector3(0));
        input->direction = c.input;
        // 50 steps of 0.02 s make 1 s. Run would step the fixture's world instead of this one.
        for (int i = 0; i < 50; ++i) {
            course.Step(0.02f);
        }
        const Vector3 at = walker->transform()->position();
        EXPECT_NEAR(at.x, c.expected.x, c.tolerance) << c.name;
        EXPECT_NEAR(at.y, c.expected.y, c.tolerance) << c.name;
        EXPECT_NEAR(at.z, c.expected.z, c.tolerance) << c.name;
        EXPECT_TRUE(walker->isGrounded()) << c.name;
    }
}

TEST_F(Walkers, StandStillWithoutInputAndMoveAtTheVelocityOfTheirBody) {
    TestWalker* walker = MakeWalker(Vector3(0));
    Run(0.2f);
    EXPECT_TRUE(walker->isGrounded());
    // Checks all three axes at once: the walker neither sinks, hovers nor creeps sideways.
    EXPECT_NEAR(Engine::Magnitude(walker->transform()->position()), 0.0f, 1e-3f);
    input->direction = Vector3(0, 0, 1);
    Run(0.5f);
    const auto* body = walker->GetComponent<Physics::Rigidbody>();
    EXPECT_NEAR(body->velocity().z, 4.0f, 1e-3f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 1e-3f);
    // 0.5 s at 4 units a second is 2 units. The tolerance is less than the 0.08 travelled in one
    // step.
    EXPECT_NEAR(walker->transform()->position().z, 2.0f, 0.05f);
    EXPECT_TRUE(walker->transform()->rotation() == Engine::Quaternion::identity());
}

TEST_F(Walkers, StayOnATileThatDipsAndLandAfterALedge) {
    auto* tile = Box("Tile", Vector3(0, 0.5f, 0), Vector3(2, 1, 2)); // top at 1
    TestWalker* walker = MakeWalker(Vector3(0, 1, 0));
    std::vector<float> landings;
    // Declared after landings, so it is destroyed first and the callback never outlives the vector
    // it writes to.
    Reactive::ScopedSubscription landed =
        walker->onLand.Subscribe([&](const Vector3& v) { landings.push_back(v.y); });
    Run(0.1f);
    ASSERT_EQ(landings.size(), 1u); // put on the tile from nowhere
    // Lowers the tile by 0.075, taking its top from 1 to 0.925. Checking after every step below
    // catches even a single step in the air.
    tile->transform()->SetPosition(Vector3(0, 0.5f - 0.075f, 0));
    for (int i = 0; i < 10; ++i) {
        world.Step(0.02f);
        EXPECT_TRUE(walker->isGrounded()) << i;
    }
    EXPECT_NEAR(walker->transform()->position().y, 0.925f, 1e-3f);

    input->direction = Vector3(1, 0, 0);
    Run(0.4f); // off the tile's edge at x 1 and down to the floor
    EXPECT_FALSE(walker->isGrounded());
    Run(0.6f);
    EXPECT_TRUE(walker->isGrounded());
    ASSERT_EQ(landings.size(), 2u);
    // A free fall of 0.925 under gravity 10 ends at about sqrt(2 * 10 * 0.925) = 4.3 units a
    // second. The bound leaves room for stepping, yet fails if the event carried the cleared
    // ground speed.
    EXPECT_LT(landings[1], -2.0f);
    EXPECT_NEAR(walker->transform()->position().y, 0.0f, 0.02f);
}

TEST_F(Walkers, FollowTheRaftTheyStandOnAndReachIntoTheSea) {
    auto* raft = Engine::SceneObject::Create("Raft");
    Box("Deck", Vector3(0, 0.5f, 0), Vector3(4, 1, 4), raft->transform()); // top at 1
    TestWalker* walker = MakeWalker(Vector3(0, 1, 0), raft->transform());
    Run(0.1f);
    // 50 moves of 0.02 carry the raft 1 unit. The walker has no input, so whatever it travels
    // comes from the raft.
    for (int i = 0; i < 50; ++i) {
        raft->transform()->SetPosition(raft->transform()->position() + Vector3(0.02f, 0, 0));
        world.Step(0.02f);
    }
    EXPECT_NEAR(walker->transform()->position().x, 1.0f, 0.05f);
    EXPECT_TRUE(walker->isGrounded());

    // The sea: a trigger down to a solid swim floor at -1.5, off the floor.
    auto* sea = Box("Sea", Vector3(30, -1, 0), Vector3(4, 2, 4));
    // The sea fills heights -2 to 0, and the swim floor's top is at -2 + 0.5 = -1.5, inside it. A
    // probe that counted triggers as ground would find the surface at 0.
    sea->SetIsTrigger(true);
    Box("SwimFloor", Vector3(30, -2, 0), Vector3(4, 1, 4));
    auto* log = walker->sceneObject()->AddComponent<TriggerLog>();
    TestWalker* swimmer = walker;
    // Taken off the raft first, so the raft is no longer its parent when it is placed in the sea.
    swimmer->transform()->SetParent(nullptr);
    swimmer->transform()->SetPosition(Vector3(30, -1.5f, 0));
    Run(0.1f);
    EXPECT_TRUE(swimmer->isGrounded()); // on the swim floor, not on the sea's surface
    EXPECT_NEAR(swimmer->transform()->position().y, -1.5f, 0.02f);
    EXPECT_EQ(log->entered, (std::vector<std::string>{"Sea"}));
}

TEST_F(Walkers, AKinematicBodyIsProbedButNeverDriven) {
    // Starts 0.01 above the floor: near enough for the probe to find it, while any pull down to
    // the ground would show in the height checked below.
    TestWalker* walker = MakeWalker(Vector3(0, 0.01f, 0));
    auto* body = walker->GetComponent<Physics::Rigidbody>();
    body->SetIsKinematic(true);
    input->direction = Vector3(1, 0, 0);
    Run(0.2f);
    EXPECT_TRUE(walker->isGrounded());
    EXPECT_EQ(body->velocity(), Vector3(0.0f));
    EXPECT_NEAR(walker->transform()->position().x, 0.0f, 1e-6f);
    EXPECT_NEAR(walker->transform()->position().y, 0.01f, 1e-6f);
}

TEST_F(Walkers, RefuseMissingPartsAndNonFiniteVelocitiesOnce) {
    Log::Capture log;
    auto* object = Engine::SceneObject::Create("Loose");
    // With gravity off, nothing but the mover could move this object, so the exact position check
    // below is meaningful.
    object->AddComponent<Physics::Rigidbody>()->SetUseGravity(false);
    auto* mover = object->AddComponent<Walker::GroundMover>();
    mover->SetVelocity(Vector3(1, 0, 0));
    mover->CheckGround();
    Run(0.1f);
    // One error in total, although SetVelocity, CheckGround and the steps all ran without the
    // capsule.
    EXPECT_EQ(log.Count(Log::Level::Error), 1u);
    EXPECT_TRUE(log.Contains(Log::Level::Error,
                             "GroundMover Loose needs a Rigidbody and a CapsuleCollider on its object"));
    EXPECT_EQ(object->transform()->position(), Vector3(0.0f));

    TestWalker* walker = MakeWalker(Vector3(0));
    // The NaN gets past TestWalker's length check and reaches the mover in each of the five steps,
    // yet only one warning is expected.
    input->direction = Vector3(std::numeric_limits<float>::quiet_NaN(), 0, 0);
    Run(0.1f);
    EXPECT_EQ(log.Count(Log::Level::Warning), 1u);
    EXPECT_TRUE(log.Contains(Log::Level::Warning,
                             "GroundMover Walker was given a velocity that is not finite; it stands still"));
    EXPECT_NEAR(walker->transform()->position().x, 0.0f, 1e-6f);
}

TEST(WalkerTypes, TheMoverIsKnownByNameAndReadsItsAuthoredFields) {
    // Called twice on purpose: the second call must leave the registration as it is.
    Walker::RegisterWalkerTypes();
    Walker::RegisterWalkerTypes();
    EXPECT_NE(Engine::ComponentRegistry::Find("GroundMover"), nullptr);
    Engine::World world;
    auto* mover = Engine::SceneObject::Create("Walker")->AddComponent<Walker::GroundMover>();
    Engine::ReadContext context("Walker.json");
    Engine::FieldsOf<Walker::GroundMover>().Read(
        Engine::Json::Parse(
            R"({"stepHeight": 0.25, "colliderHeight": 1.8, "colliderRadius": 0.4, "groundLayers": 9})"),
        *mover, context);
    EXPECT_EQ(context.errorCount(), 0);
    EXPECT_EQ(mover->stepHeight, 0.25f);
    EXPECT_EQ(mover->colliderHeight, 1.8f);
    EXPECT_EQ(mover->colliderRadius, 0.4f);
    EXPECT_EQ(mover->groundLayers, 9);
}

} // namespace
