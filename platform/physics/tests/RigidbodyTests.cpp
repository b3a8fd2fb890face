/*
 * Checks how rigid bodies move, sleep, take forces and report collisions, by building small scenes
 * and advancing them in physics steps of 0.02. Most tests share the fixture's world: they make a
 * collider, add a body to the same object, call Steps, then read the pose, the velocity or the
 * text log. TakeLog also empties the log, so each comparison covers just the steps since the
 * previous call. The coin scatter builds a world of its own per run, so that two runs can be
 * compared from the same start.
 */
#include "platform/log/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/tests/PhysicsTestScene.h"

#include <glm/geometric.hpp>

namespace {

using namespace PhysicsTesting;
using Engine::Vector3;
using Strings = std::vector<std::string>;

class PhysicsRigidbodyTest : public PhysicsScene {
protected:
    // A 10 x 1 x 10 floor whose top is at y 0.
    Physics::BoxCollider* MakeFloor() { return MakeBox("Floor", Vector3(0, -0.5f, 0), Vector3(10, 1, 10)); }

    // Returns the body rather than the collider, since callers ask about sleep and position. The
    // box is 0.1 thick, so a centre at y 0.05 lies exactly on the floor's top.
    Physics::Rigidbody* MakeCoin(const std::string& name, const Vector3& position) {
        auto* coin = MakeBox(name, position, Vector3(0.4f, 0.1f, 0.4f));
        return coin->sceneObject()->AddComponent<Physics::Rigidbody>();
    }
};

TEST_F(PhysicsRigidbodyTest, DynamicBodyFallsOntoABoxAndComesToRest) {
    MakeFloor();
    auto* crate = MakeBox("Crate", Vector3(0.3f, 3, 0), Vector3(1));
    // Tilted on all three axes, so the box can't land flat and has to topple onto a face before it
    // rests.
    crate->transform()->SetRotation(Engine::Quaternion::Euler(20, 30, 10));
    auto* body = crate->sceneObject()->AddComponent<Physics::Rigidbody>();
    Listen(crate->sceneObject());
    Steps(200);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);
    EXPECT_LT(glm::length(body->velocity()), 0.02f);
    EXPECT_TRUE(body->IsSleeping());
    // It lies on a face: one of its axes points straight up.
    Vector3 up = crate->transform()->up();
    Vector3 right = crate->transform()->right();
    Vector3 forward = crate->transform()->forward();
    // Absolute values, because any of the six faces may end up on top.
    float alignment = std::max({std::abs(up.y), std::abs(right.y), std::abs(forward.y)});
    EXPECT_GT(alignment, 0.999f);
    Strings events = TakeLog();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "Crate collision-enter Floor");
    // Contact lost and regained while toppling would log a second enter, so exactly one is asked
    // for.
    EXPECT_EQ(std::count(events.begin(), events.end(), "Crate collision-enter Floor"), 1);
    EXPECT_EQ(events.back(), "Crate collision-stay Floor");
}

TEST_F(PhysicsRigidbodyTest, CollisionEventsCarryContactsAndEndWhenTheBodyLeaves) {
    auto* floor = MakeFloor();
    Listen(floor->sceneObject());
    // With radius 0.5 the ball's bottom starts at y -0.05, already inside the floor, so the first
    // step finds the contact.
    auto* ball = MakeCollider<Physics::SphereCollider>("Ball", Vector3(0, 0.45f, 0));
    auto* body = ball->sceneObject()->AddComponent<Physics::Rigidbody>();
    EventRecorder* ballEvents = Listen(ball->sceneObject());
    Steps(1);
    EXPECT_EQ(TakeLog(), (Strings{"Floor collision-enter Ball", "Ball collision-enter Floor"}));
    EXPECT_EQ(ballEvents->lastContacts, 1);
    EXPECT_NEAR(ballEvents->lastNormal.y, 1.0f, 1e-5f); // from the floor towards the ball
    body->SetUseGravity(false);
    // At 5 per second the ball rises 0.1 a step, so three steps clear the 0.05 overlap.
    body->SetVelocity(Vector3(0, 5, 0));
    Steps(3);
    Strings events = TakeLog();
    ASSERT_GE(events.size(), 2u);
    // Stays may come before the exits, so only the last two entries are compared.
    EXPECT_EQ(events[events.size() - 2], "Floor collision-exit Ball");
    EXPECT_EQ(events.back(), "Ball collision-exit Floor");
    EXPECT_EQ(ballEvents->lastContacts, 0);
}

TEST_F(PhysicsRigidbodyTest, ForceModesAndConstraints) {
    physics.SetGravity(Vector3(0));
    auto* ball = MakeCollider<Physics::SphereCollider>("Ball", Vector3(0));
    auto* body = ball->sceneObject()->AddComponent<Physics::Rigidbody>();
    body->SetMass(2.0f);
    body->SetDrag(0.0f);
    // An impulse is divided by mass and changes the velocity at once, without a step: 4 / 2 = 2.
    body->AddForce(Vector3(4, 0, 0), Physics::ForceMode::Impulse);
    EXPECT_EQ(body->velocity(), Vector3(2, 0, 0));
    body->AddForce(Vector3(0, 1, 0), Physics::ForceMode::VelocityChange);
    EXPECT_EQ(body->velocity(), Vector3(2, 1, 0));
    body->AddForce(Vector3(0, 0, 100), Physics::ForceMode::Force); // 50 per second per second for one step
    Steps(1);
    EXPECT_NEAR(body->velocity().z, 1.0f, 1e-5f);
    EXPECT_NEAR(ball->transform()->position().x, 0.04f, 1e-5f);
    // Acceleration ignores mass: 100 * 0.02 adds 2 to the 1 already there.
    body->AddForce(Vector3(0, 0, 100), Physics::ForceMode::Acceleration);
    Steps(1);
    EXPECT_NEAR(body->velocity().z, 3.0f, 1e-5f);

    body->SetConstraints(Physics::RigidbodyConstraints::FreezePositionY |
                         Physics::RigidbodyConstraints::FreezeRotation);
    // Freezing an axis clears the speed it already had, here 1 from the velocity change above.
    EXPECT_EQ(body->velocity().y, 0.0f);
    float height = ball->transform()->position().y;
    body->AddForce(Vector3(0, 10, 0), Physics::ForceMode::VelocityChange);
    body->AddTorque(Vector3(5, 5, 5), Physics::ForceMode::VelocityChange);
    Steps(5);
    EXPECT_EQ(ball->transform()->position().y, height);
    EXPECT_EQ(body->angularVelocity(), Vector3(0));

    // The ball still has speed along x and z here, so an unchanged position shows that neither the
    // old velocity nor the new impulse moves a kinematic body.
    body->SetIsKinematic(true);
    body->AddForce(Vector3(10, 0, 0), Physics::ForceMode::Impulse);
    Vector3 before = ball->transform()->position();
    Steps(3);
    EXPECT_EQ(ball->transform()->position(), before); // kinematic bodies move only by script
}

TEST_F(PhysicsRigidbodyTest, TorqueImpulseSpinsTheBodyByItsInertia) {
    physics.SetGravity(Vector3(0));
    auto* ball = MakeCollider<Physics::SphereCollider>("Ball", Vector3(0));
    auto* body = ball->sceneObject()->AddComponent<Physics::Rigidbody>();
    body->SetAngularDrag(0.0f);
    body->AddTorque(Vector3(0, 0.1f, 0), Physics::ForceMode::Impulse); // inertia 0.4 * 0.25 = 0.1
    Steps(1);
    EXPECT_NEAR(body->angularVelocity().y, 1.0f, 1e-4f);
}

TEST_F(PhysicsRigidbodyTest, SleepingBodyWakesWhenItsSupportGoes) {
    auto* floor = MakeFloor();
    auto* coin = MakeCoin("Coin", Vector3(0, 0.05f, 0));
    Steps(60);
    ASSERT_TRUE(coin->IsSleeping());
    floor->SetEnabled(false);
    // 0.4 seconds of fall; under earth gravity that is about 0.78, enough to pass y -0.5 from
    // 0.05.
    Steps(20);
    EXPECT_FALSE(coin->IsSleeping());
    EXPECT_LT(coin->transform()->position().y, -0.5f);
}

TEST_F(PhysicsRigidbodyTest, SleepingBodyWakesWhenAKinematicBodyIsMovedIntoIt) {
    MakeFloor();
    auto* coin = MakeCoin("Coin", Vector3(0, 0.05f, 0));
    Steps(60);
    ASSERT_TRUE(coin->IsSleeping());
    auto* pusher = MakeBox("Pusher", Vector3(-2, 0.2f, 0), Vector3(0.4f));
    pusher->sceneObject()->AddComponent<Physics::Rigidbody>()->SetIsKinematic(true);
    Steps(5);
    EXPECT_TRUE(coin->IsSleeping()); // standing still nearby wakes nothing
    // The pusher's front face starts at x -1.8 and the coin's edge is at -0.2, so 32 moves of 0.05
    // close the gap and the last 8 push the coin about 0.4.
    for (int step = 0; step < 40; ++step) {
        pusher->transform()->SetPosition(pusher->transform()->position() + Vector3(0.05f, 0, 0));
        Steps(1);
    }
    EXPECT_GT(coin->position().x, 0.2f); // pushed along
}

TEST_F(PhysicsRigidbodyTest, AStepAskedForFromAListenerIsRefused) {
    struct Stepper : Engine::Component, Physics::ITriggerListener {
        Physics::PhysicsWorld* physics = nullptr;
        void OnTriggerEnter(Physics::Collider&) override { physics->Simulate(0.02f); }
    };
    auto* zone = MakeBox("Zone", Vector3(0), Vector3(2), true);
    zone->sceneObject()->AddComponent<Stepper>()->physics = &physics;
    auto* ball = MakeCollider<Physics::SphereCollider>("Ball", Vector3(0));
    // The pair needs a rigid body on one side to report a trigger enter; kinematic keeps the ball
    // in place.
    ball->sceneObject()->AddComponent<Physics::Rigidbody>()->SetIsKinematic(true);
    Log::Capture capture;
    Steps(1);
    EXPECT_TRUE(
        capture.Contains(Log::Level::Error, "Physics step requested while a physics step is running"));
}

// Coins thrown up and out over the floor, as the currency scatter does.
std::vector<Vector3> ScatterCoins(int count) {
    Engine::World world;
    world.Service<Physics::PhysicsWorld>();
    auto* floor = Engine::SceneObject::Create("Floor");
    floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
    floor->AddComponent<Physics::BoxCollider>()->SetSize(Vector3(20, 1, 20));
    std::vector<Physics::Rigidbody*> coins;
    for (int i = 0; i < count; ++i) {
        auto* coin = Engine::SceneObject::Create("Coin");
        // Coins are 0.06 thick and start 0.12 apart, so none overlap at the beginning.
        coin->transform()->SetPosition(Vector3(0, 1.0f + 0.12f * static_cast<float>(i), 0));
        coin->AddComponent<Physics::BoxCollider>()->SetSize(Vector3(0.3f, 0.06f, 0.3f));
        auto* body = coin->AddComponent<Physics::Rigidbody>();
        // Each coin leaves 0.7 radians further round, at the same speed outwards and upwards.
        float angle = 0.7f * static_cast<float>(i);
        body->AddForce(Vector3(std::cos(angle) * 2.0f, 3.0f, std::sin(angle) * 2.0f),
                       Physics::ForceMode::VelocityChange);
        body->AddTorque(Vector3(1, 2, 3), Physics::ForceMode::VelocityChange);
        coins.push_back(body);
    }
    for (int step = 0; step < 300; ++step) {
        world.Step(0.02f);
    }
    std::vector<Vector3> placements;
    for (auto* coin : coins) {
        placements.push_back(coin->position());
        EXPECT_TRUE(coin->IsSleeping()) << "speed " << glm::length(coin->velocity()) << ", turning "
                                        << glm::length(coin->angularVelocity());
        // A centre below 0 would mean a coin sank into the floor or fell off it; one lying flat
        // has its centre at 0.03.
        EXPECT_GT(coin->position().y, 0.0f);
        EXPECT_LT(coin->position().y, 0.5f);
    }
    return placements;
}

TEST(PhysicsScatterTest, ScatteredCoinsLandAndTheRunRepeatsExactly) {
    std::vector<Vector3> first = ScatterCoins(12);
    std::vector<Vector3> second = ScatterCoins(12);
    // Compared without tolerance, coin by coin in creation order: the same setup must give exactly
    // equal positions.
    EXPECT_EQ(first, second);
}

} // namespace
