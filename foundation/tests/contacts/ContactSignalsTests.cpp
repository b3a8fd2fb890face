/*
 * Physics contacts are turned into signals, and the tests check what each signal delivers and how
 * long it lives. The fixture holds a trigger zone at the origin and a kinematic sensor outside it;
 * tests move the sensor or add a floor and a ball, then step the world so that physics reports
 * contacts. Handlers store the records, which are inspected after the step. Signals have to be
 * added before the step whose contacts they should report.
 */
#include "foundation/contacts/ContactSignals.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Vector3;
using OrvelCore::Tools::Physics::ContactSignals;

class ContactSignalsTest : public ::testing::Test {
protected:
    // The zone is 2 units wide, so it reaches from -1 to 1 on each axis, and the sensor at x = 5
    // starts well outside. The sensor is kinematic, so gravity does not move it and only the tests
    // change its position.
    ContactSignalsTest() {
        zone = Engine::SceneObject::Create("Zone");
        zoneCollider = zone->AddComponent<Physics::BoxCollider>();
        zoneCollider->SetIsTrigger(true);
        zoneCollider->SetSize(Vector3(2));
        sensor = Engine::SceneObject::Create("Sensor");
        sensor->transform()->SetPosition(Vector3(5, 0, 0));
        sensor->AddComponent<Physics::SphereCollider>();
        sensor->AddComponent<Physics::Rigidbody>()->SetIsKinematic(true);
    }
    void Step() { world.Step(0.02f); }

    Engine::World world;
    // Fetched during member initialisation, so the physics world is there before the constructor
    // body adds colliders and the rigidbody.
    Physics::PhysicsWorld& physics = world.Service<Physics::PhysicsWorld>();
    Engine::SceneObject* zone = nullptr;
    Physics::BoxCollider* zoneCollider = nullptr;
    Engine::SceneObject* sensor = nullptr;
};

TEST_F(ContactSignalsTest, TriggerSignalsCarryBothCollidersAndNoCollision) {
    std::vector<std::string> events;
    auto record = [&events](const char* kind) {
        // The kind is copied into the handler because the outer call has returned by the time it
        // runs. The events list is held by reference and has to outlive the dispatches.
        return [&events, kind](const ContactSignals::Contact& contact) {
            events.push_back(std::string(kind) + " " + contact.self->name() + "/" + contact.other->name() +
                             (contact.collision ? " collision" : ""));
        };
    };
    ContactSignals::AddTriggerEnterSignal(*zone).On(record("enter"));
    ContactSignals::AddTriggerStaySignal(*zone).On(record("stay"));
    ContactSignals::AddTriggerExitSignal(*zone).On(record("exit"));
    sensor->transform()->SetPosition(Vector3(0));
    // The three steps give one event each: enter when the sensor is first inside, stay while it
    // remains, and exit once it is back at x = 5. Enter and stay do not both fire in the first
    // step.
    Step();
    Step();
    sensor->transform()->SetPosition(Vector3(5, 0, 0));
    Step();
    EXPECT_EQ(events,
              (std::vector<std::string>{"enter Zone/Sensor", "stay Zone/Sensor", "exit Zone/Sensor"}));
}

TEST_F(ContactSignalsTest, EachAddGivesAnIndependentSignalAndDestroyEndsIt) {
    int first = 0;
    int second = 0;
    ContactSignals::ContactSignal& one = ContactSignals::AddTriggerEnterSignal(*zone);
    ContactSignals::ContactSignal& two = ContactSignals::AddTriggerEnterSignal(*zone);
    EXPECT_NE(&one, &two);
    one.On([&](const ContactSignals::Contact&) { ++first; });
    two.On([&](const ContactSignals::Contact&) { ++second; });
    sensor->transform()->SetPosition(Vector3(0));
    Step();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    auto listeners = zone->GetComponents<ContactSignals::TriggerEnter>();
    ASSERT_EQ(listeners.size(), 2u);
    // Listeners come back in the order they were added, so index 0 belongs to the first signal.
    EXPECT_EQ(listeners[0]->contact().other.get(), sensor->GetComponent<Physics::Collider>());
    EXPECT_EQ(listeners[0]->contact().self.get(), zoneCollider);
    listeners[0]->Destroy();
    // The signal loses its handlers as soon as Destroy is called, before the component itself
    // leaves the object.
    EXPECT_EQ(one.count(), 0);
    // The removal is completed by a step, and a length of zero is enough for that.
    world.Step(0.0f);
    EXPECT_EQ(zone->GetComponents<ContactSignals::TriggerEnter>().size(), 1u);
    EXPECT_NE(zone->GetComponent<Physics::Collider>(), nullptr); // the object stays
}

TEST_F(ContactSignalsTest, CollisionSignalsCarryTheCollision) {
    auto* floor = Engine::SceneObject::Create("Floor");
    floor->transform()->SetPosition(Vector3(0, -10.5f, 0));
    floor->AddComponent<Physics::BoxCollider>()->SetSize(Vector3(10, 1, 10));
    auto* ball = Engine::SceneObject::Create("Ball");
    // The floor's top is at -10.5 + 0.5 = -10 and the ball's centre starts 0.45 above it, so they
    // touch in the first step. Both are far below the zone at the origin.
    ball->transform()->SetPosition(Vector3(0, -9.55f, 0));
    ball->AddComponent<Physics::SphereCollider>();
    ball->AddComponent<Physics::Rigidbody>();
    std::vector<ContactSignals::Contact> entered;
    // The handler copies the contact, so its fields can be read after the step has ended.
    ContactSignals::AddCollisionEnterSignal(*ball).On(
        [&](const ContactSignals::Contact& contact) { entered.push_back(contact); });
    // Stay and exit signals are added without handlers; the enter signal must still report exactly
    // one contact beside them.
    ContactSignals::AddCollisionStaySignal(*ball);
    ContactSignals::AddCollisionExitSignal(*ball);
    Step();
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].other->name(), "Floor");
    ASSERT_NE(entered[0].collision, nullptr);
    EXPECT_GE(entered[0].collision->contactCount(), 1);
    EXPECT_EQ(entered[0].collision->collider(), entered[0].other.get());
}

TEST_F(ContactSignalsTest, AKeptCollisionReadsItsContactCollidersAsNullOnceDestroyed) {
    auto* floor = Engine::SceneObject::Create("Floor");
    floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
    floor->AddComponent<Physics::BoxCollider>()->SetSize(Vector3(10, 1, 10));
    auto* ball = Engine::SceneObject::Create("Ball");
    // The floor's top is at y = 0 and the ball's centre at 0.45, which is inside the fixture's
    // zone as well. The zone is a trigger and produces no collision, so the single record kept is
    // the one with the floor.
    ball->transform()->SetPosition(Vector3(0, 0.45f, 0));
    ball->AddComponent<Physics::SphereCollider>();
    ball->AddComponent<Physics::Rigidbody>();
    std::vector<ContactSignals::Contact> kept;
    ContactSignals::AddCollisionEnterSignal(*ball).On(
        [&](const ContactSignals::Contact& contact) { kept.push_back(contact); });
    Step();
    ASSERT_EQ(kept.size(), 1u);
    ASSERT_GE(kept[0].collision->contactCount(), 1);
    // This reference points into the collision held by the kept record, so the record has to stay
    // in the vector while it is used.
    const Physics::ContactPoint& point = kept[0].collision->GetContact(0);
    EXPECT_TRUE(point.otherCollider == floor->GetComponent<Physics::BoxCollider>());
    EXPECT_TRUE(point.thisCollider == ball->GetComponent<Physics::SphereCollider>());

    world.Destroy(floor);
    world.Destroy(ball);
    // Destroy only schedules the removal, and this step carries it out without advancing time.
    world.Step(0.0f);
    // The contact point does not keep the colliders alive; it compares equal to null once they are
    // gone, instead of dangling.
    EXPECT_TRUE(point.otherCollider == nullptr);
    EXPECT_TRUE(point.thisCollider == nullptr);
    EXPECT_EQ(kept[0].collision->collider(), nullptr);
}

} // namespace
