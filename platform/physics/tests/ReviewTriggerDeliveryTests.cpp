// Contact events when a listener ends other pairs of the same step while the step's events go out.
#include "platform/physics/tests/PhysicsTestScene.h"

#include <algorithm>
#include <functional>

namespace {

using namespace PhysicsTesting;
using Engine::Vector3;
using Strings = std::vector<std::string>;

// Runs an action the first time its object hears a trigger enter or stay from the named collider.
class OnTriggerFrom : public Engine::Component, public Physics::ITriggerListener {
public:
    std::string from;
    bool onStay = false;
    std::function<void()> action;

    void OnTriggerEnter(Physics::Collider& other) override {
        if (!onStay) {
            Run(other);
        }
    }
    void OnTriggerStay(Physics::Collider& other) override {
        if (onStay) {
            Run(other);
        }
    }

private:
    void Run(Physics::Collider& other) {
        if (action && other.name() == from) {
            auto once = std::move(action);
            action = nullptr;
            once();
        }
    }
};

class ReviewTriggerDeliveryTest : public PhysicsScene {
protected:
    // Trigger Z at x 0, a kinematic ball sensor X at x, trigger W at x 5, registered in that order.
    void SetUp(float x) {
        zone = MakeBox("Z", Vector3(0), Vector3(1), true);
        sensor = MakeCollider<Physics::SphereCollider>("X", Vector3(x, 0, 0));
        sensor->sceneObject()->AddComponent<Physics::Rigidbody>()->SetIsKinematic(true);
        Listen(sensor->sceneObject());
        wall = MakeBox("W", Vector3(5, 0, 0), Vector3(1), true);
        Listen(wall->sceneObject());
    }
    // X's listener runs action when it hears Z.
    void WhenSensorHearsZone(bool onStay, std::function<void()> action) {
        auto* trap = sensor->sceneObject()->AddComponent<OnTriggerFrom>();
        trap->from = "Z";
        trap->onStay = onStay;
        trap->action = std::move(action);
    }
    static long Count(const Strings& log, const std::string& line) {
        return std::count(log.begin(), log.end(), line);
    }

    Physics::BoxCollider* zone = nullptr;
    Physics::SphereCollider* sensor = nullptr;
    Physics::BoxCollider* wall = nullptr;
};

// X leaves W and enters Z in one step; while hearing Z, X is switched off: W still hears X leave.
TEST_F(ReviewTriggerDeliveryTest, PendingExitOfTheStepIsDeliveredWhenTheColliderIsDisabledEarlier) {
    SetUp(5.0f);
    Steps(1);
    EXPECT_EQ(TakeLog(), (Strings{"X trigger-enter W", "W trigger-enter X"}));
    WhenSensorHearsZone(false, [this] { sensor->SetEnabled(false); });
    sensor->transform()->SetPosition(Vector3(0));
    Steps(1);
    Strings heard = TakeLog();
    EXPECT_EQ(Count(heard, "W trigger-exit X"), 1) << ::testing::PrintToString(heard);
    EXPECT_EQ(Count(heard, "X trigger-exit W"), 1) << ::testing::PrintToString(heard);
    EXPECT_EQ(Count(heard, "X trigger-exit Z"), 1) << ::testing::PrintToString(heard);
    Steps(2);
    EXPECT_TRUE(TakeLog().empty());
}

// X enters Z and W in one step; switched off while hearing Z, X never entered W: no exit either.
TEST_F(ReviewTriggerDeliveryTest, PairWhoseEnterWasNotDeliveredYetGetsNoExit) {
    SetUp(10.0f);
    wall->transform()->SetPosition(Vector3(0.6f, 0, 0));
    WhenSensorHearsZone(false, [this] { sensor->SetEnabled(false); });
    sensor->transform()->SetPosition(Vector3(0.3f, 0, 0));
    Steps(1);
    EXPECT_EQ(TakeLog(), (Strings{"X trigger-enter Z", "X trigger-exit Z"}));
    Steps(1);
    EXPECT_TRUE(TakeLog().empty());
}

// The sensor's rigid body removed while X hears its stay in Z: the pair with W closes at once and
// hears no stay after its exit.
TEST_F(ReviewTriggerDeliveryTest, NoStayAfterTheExitWhenTheRigidBodyGoesDuringDelivery) {
    SetUp(0.3f);
    wall->transform()->SetPosition(Vector3(0.6f, 0, 0));
    Steps(1);
    TakeLog();
    WhenSensorHearsZone(
        true, [this] { world.DestroyImmediate(sensor->sceneObject()->GetComponent<Physics::Rigidbody>()); });
    Steps(1);
    EXPECT_EQ(TakeLog(),
              (Strings{"X trigger-stay Z", "X trigger-exit Z", "X trigger-exit W", "W trigger-exit X"}));
    Steps(1);
    EXPECT_TRUE(TakeLog().empty());
}

// A trigger listener switching off a dynamic box that started touching the ground in the same step:
// the box never heard that collision begin, so it hears no end of it either.
TEST_F(ReviewTriggerDeliveryTest, CollisionNotYetEnteredGetsNoExitWhenATriggerListenerEndsIt) {
    MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
    auto* crate = MakeBox("Crate", Vector3(0, 0.49f, 0), Vector3(1));
    crate->sceneObject()->AddComponent<Physics::Rigidbody>();
    Listen(crate->sceneObject());
    MakeBox("Zone", Vector3(0, 0.5f, 0), Vector3(2), true);
    auto* trap = crate->sceneObject()->AddComponent<OnTriggerFrom>();
    trap->from = "Zone";
    trap->action = [crate] { crate->SetEnabled(false); };
    Steps(1);
    EXPECT_EQ(TakeLog(), (Strings{"Crate trigger-enter Zone", "Crate trigger-exit Zone"}));
}

// The other side of the pair whose event is going out is switched off by the first side's
// listener: it hears the exit, and no stay after it.
TEST_F(ReviewTriggerDeliveryTest, NoStayForTheSecondSideAfterTheFirstSideEndedThePair) {
    SetUp(10.0f);
    Listen(zone->sceneObject());
    sensor->transform()->SetPosition(Vector3(0));
    Steps(1);
    TakeLog();
    auto* trap = zone->sceneObject()->AddComponent<OnTriggerFrom>();
    trap->from = "X";
    trap->onStay = true;
    trap->action = [this] { sensor->SetEnabled(false); };
    Steps(1);
    EXPECT_EQ(TakeLog(), (Strings{"Z trigger-stay X", "Z trigger-exit X", "X trigger-exit Z"}));
}

} // namespace

namespace {

using namespace PhysicsTesting;
using Engine::Vector3;
using Strings = std::vector<std::string>;

class ReviewTriggerDestroyTest : public PhysicsScene {};

// Z's listener destroys the sensor's object at once while hearing it enter; the sensor's other
// pairs end with it, and nothing reaches the freed object afterwards.
TEST_F(ReviewTriggerDestroyTest, ListenerDestroyingTheOtherObjectAtOnceDuringDelivery) {
    auto* zone = MakeBox("Z", Vector3(0), Vector3(1), true);
    Listen(zone->sceneObject());
    auto* sensor = MakeCollider<Physics::SphereCollider>("X", Vector3(10, 0, 0));
    sensor->sceneObject()->AddComponent<Physics::Rigidbody>()->SetIsKinematic(true);
    Listen(sensor->sceneObject());
    auto* wall = MakeBox("W", Vector3(0.6f, 0, 0), Vector3(1), true);
    Listen(wall->sceneObject());
    Steps(1);
    sensor->transform()->SetPosition(Vector3(0.4f, 0, 0));
    Steps(1); // X enters W only (Z is x -0.5 to 0.5, the ball reaches -0.1: both)
    TakeLog();
    struct Destroyer : Engine::Component, Physics::ITriggerListener {
        Engine::World* world = nullptr;
        void OnTriggerStay(Physics::Collider& other) override {
            world->DestroyImmediate(other.sceneObject());
        }
    };
    zone->sceneObject()->AddComponent<Destroyer>()->world = &world;
    Steps(1);
    EXPECT_EQ(TakeLog(), (Strings{"Z trigger-stay X", "Z trigger-exit X", "X trigger-exit Z",
                                  "X trigger-exit W", "W trigger-exit X"}));
    Steps(2);
    EXPECT_TRUE(TakeLog().empty());
}

} // namespace
