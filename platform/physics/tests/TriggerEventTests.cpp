#include "platform/physics/tests/PhysicsTestScene.h"

#include <algorithm>
#include <functional>

namespace {

using namespace PhysicsTesting;
using Engine::Vector3;
using Strings = std::vector<std::string>;

class PhysicsTriggerTest : public PhysicsScene {
protected:
    // A kinematic ball sensor of radius 0.5 at x, listening, and box triggers A (x 3) and B (x 6).
    void SetUpSensorAndGates(float x) {
        sensor = MakeCollider<Physics::SphereCollider>("Sensor", Vector3(x, 0, 0));
        sensor->sceneObject()->AddComponent<Physics::Rigidbody>()->SetIsKinematic(true);
        Listen(sensor->sceneObject());
        gateA = MakeBox("A", Vector3(3, 0, 0), Vector3(1), true);
        gateB = MakeBox("B", Vector3(6, 0, 0), Vector3(1), true);
        Listen(gateA->sceneObject());
    }
    void MoveSensorTo(float x) { sensor->transform()->SetPosition(Vector3(x, 0, 0)); }

    Physics::SphereCollider* sensor = nullptr;
    Physics::BoxCollider* gateA = nullptr;
    Physics::BoxCollider* gateB = nullptr;
};

TEST_F(PhysicsTriggerTest, MovingKinematicSensorEntersStaysAndLeavesEachGate) {
    SetUpSensorAndGates(0.25f);
    Strings perStep;
    for (int step = 0; step < 16; ++step) {
        Steps(1);
        Strings events = TakeLog();
        std::string line;
        for (const auto& event : events) {
            line += (line.empty() ? "" : "; ") + event;
        }
        perStep.push_back(line);
        MoveSensorTo(0.25f + 0.5f * static_cast<float>(step + 1));
    }
    // The sensor overlaps A from x 2.25 to 3.75 and B from 5.25 to 6.75.
    const Strings expected = {
        "",
        "",
        "",
        "",
        "Sensor trigger-enter A; A trigger-enter Sensor", // x 2.25
        "Sensor trigger-stay A; A trigger-stay Sensor",   // x 2.75
        "Sensor trigger-stay A; A trigger-stay Sensor",   // x 3.25
        "Sensor trigger-stay A; A trigger-stay Sensor",   // x 3.75
        "Sensor trigger-exit A; A trigger-exit Sensor",   // x 4.25
        "",
        "Sensor trigger-enter B", // x 5.25
        "Sensor trigger-stay B",
        "Sensor trigger-stay B",
        "Sensor trigger-stay B",
        "Sensor trigger-exit B", // x 7.25
        "",
    };
    EXPECT_EQ(perStep, expected);
}

TEST_F(PhysicsTriggerTest, StayComesOncePerStepForEveryColliderInside) {
    SetUpSensorAndGates(4.5f);
    gateA->SetSize(Vector3(4, 1, 1)); // x 1 to 5
    gateB->SetSize(Vector3(4, 1, 1)); // x 4 to 8
    MakeBox("C", Vector3(4.5f, 0, 0), Vector3(0.2f), true);
    Steps(1);
    EXPECT_EQ(TakeLog(), (Strings{"Sensor trigger-enter A", "A trigger-enter Sensor",
                                  "Sensor trigger-enter B", "Sensor trigger-enter C"}));
    Steps(2);
    EXPECT_EQ(TakeLog(), (Strings{"Sensor trigger-stay A", "A trigger-stay Sensor", "Sensor trigger-stay B",
                                  "Sensor trigger-stay C", "Sensor trigger-stay A", "A trigger-stay Sensor",
                                  "Sensor trigger-stay B", "Sensor trigger-stay C"}));
}

TEST_F(PhysicsTriggerTest, PairsWithoutRigidBodyOrWithoutTriggerStaySilent) {
    auto* staticSensor = MakeCollider<Physics::SphereCollider>("Static", Vector3(0), true);
    Listen(staticSensor->sceneObject());
    Listen(MakeBox("Crate", Vector3(0.5f, 0, 0), Vector3(1), true)->sceneObject());
    // Two solid colliders, one kinematic: neither trigger nor collision events.
    auto* kinematic = MakeBox("Kinematic", Vector3(10, 0, 0), Vector3(1));
    kinematic->sceneObject()->AddComponent<Physics::Rigidbody>()->SetIsKinematic(true);
    Listen(kinematic->sceneObject());
    Listen(MakeBox("Wall", Vector3(10.5f, 0, 0), Vector3(1))->sceneObject());
    Steps(3);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(PhysicsTriggerTest, TwoKinematicBodiesWithATriggerReportEachOther) {
    auto* first = MakeCollider<Physics::SphereCollider>("First", Vector3(0), true);
    first->sceneObject()->AddComponent<Physics::Rigidbody>()->SetIsKinematic(true);
    auto* second = MakeCollider<Physics::SphereCollider>("Second", Vector3(0.5f, 0, 0));
    second->sceneObject()->AddComponent<Physics::Rigidbody>()->SetIsKinematic(true);
    Listen(first->sceneObject());
    Steps(1);
    EXPECT_EQ(TakeLog(), Strings{"First trigger-enter Second"});
}

struct LeaveCase {
    const char* name;
    void (*leave)(Engine::World&, Physics::Collider&);
    bool canComeBack;
    void (*comeBack)(Physics::Collider&);
};

class PhysicsTriggerLeaveTest : public PhysicsTriggerTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(PhysicsTriggerLeaveTest, LeavingWhileInsideDeliversTheExitAtOnce) {
    const LeaveCase& leaveCase = GetParam();
    SetUpSensorAndGates(3.0f);
    Steps(2);
    EXPECT_EQ(TakeLog(), (Strings{"Sensor trigger-enter A", "A trigger-enter Sensor", "Sensor trigger-stay A",
                                  "A trigger-stay Sensor"}));
    leaveCase.leave(world, *gateA);
    // Both sides hear it before the next step, while the gate can still be read.
    EXPECT_EQ(TakeLog(), (Strings{"Sensor trigger-exit A", "A trigger-exit Sensor"}));
    Steps(2);
    EXPECT_TRUE(TakeLog().empty());
    if (leaveCase.canComeBack) {
        leaveCase.comeBack(*gateA);
        Steps(1);
        EXPECT_EQ(TakeLog(), (Strings{"Sensor trigger-enter A", "A trigger-enter Sensor"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Leaving, PhysicsTriggerLeaveTest,
    ::testing::Values(
        LeaveCase{"Disable", [](Engine::World&, Physics::Collider& gate) { gate.SetEnabled(false); }, true,
                  [](Physics::Collider& gate) { gate.SetEnabled(true); }},
        LeaveCase{"Deactivate",
                  [](Engine::World&, Physics::Collider& gate) { gate.sceneObject()->SetActive(false); }, true,
                  [](Physics::Collider& gate) { gate.sceneObject()->SetActive(true); }},
        LeaveCase{"DestroyObject",
                  [](Engine::World& world, Physics::Collider& gate) {
                      world.Destroy(gate.sceneObject());
                      world.Step(0.0f); // destruction happens at the end of the frame
                  },
                  false, nullptr},
        LeaveCase{"DestroyCollider",
                  [](Engine::World& world, Physics::Collider& gate) {
                      world.Destroy(&gate);
                      world.Step(0.0f);
                  },
                  false, nullptr}),
    [](const ::testing::TestParamInfo<LeaveCase>& param) { return std::string(param.param.name); });

TEST_F(PhysicsTriggerTest, SensorLeavingEndsEveryPairAndAnExitListenerMayDisableOthers) {
    SetUpSensorAndGates(3.0f);
    gateB->transform()->SetPosition(Vector3(3.2f, 0, 0));
    Steps(1);
    TakeLog();
    // A listener that switches the other gate off while hearing the first exit.
    struct Switcher : Engine::Component, Physics::ITriggerListener {
        Physics::Collider* other = nullptr;
        void OnTriggerExit(Physics::Collider&) override { other->SetEnabled(false); }
    };
    auto* switcher = gateA->sceneObject()->AddComponent<Switcher>();
    switcher->other = gateB;
    sensor->sceneObject()->SetActive(false);
    EXPECT_EQ(TakeLog(),
              (Strings{"Sensor trigger-exit A", "A trigger-exit Sensor", "Sensor trigger-exit B"}));
    // Enabled again, the sensor counts as registered after the gate: the gate's side comes first.
    sensor->sceneObject()->SetActive(true);
    Steps(1);
    EXPECT_EQ(TakeLog(), (Strings{"A trigger-enter Sensor", "Sensor trigger-enter A"}));
}

TEST_F(PhysicsTriggerTest, RigidBodyObjectHearsItsChildCollidersAndRemovingTheBodyEndsThePair) {
    Engine::SceneObject* character = Make("Character", Vector3(0));
    auto* body = character->AddComponent<Physics::Rigidbody>();
    body->SetIsKinematic(true);
    Listen(character);
    Engine::SceneObject* feet = Engine::SceneObject::Create("Feet", character->transform());
    feet->AddComponent<Physics::SphereCollider>();
    MakeBox("Zone", Vector3(0), Vector3(2), true);
    Steps(1);
    EXPECT_EQ(TakeLog(), Strings{"Character trigger-enter Zone"});
    world.Destroy(body);
    world.Step(0.0f);
    EXPECT_EQ(TakeLog(), Strings{"Character trigger-exit Zone"});
    Steps(1); // without a rigid body on either side the pair does not open again
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(PhysicsTriggerTest, EventsRunOnTheEnginesPhysicsStep) {
    SetUpSensorAndGates(3.0f);
    world.Step(0.01f); // half a physics step: nothing yet
    EXPECT_TRUE(TakeLog().empty());
    world.Step(0.01f);
    EXPECT_EQ(TakeLog().size(), 2u);
    world.Step(0.06f); // three physics steps in one frame: three stays per side
    EXPECT_EQ(TakeLog().size(), 6u);
}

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

// Contact events when a listener ends other pairs of the same step while the step's events go out.
class PhysicsTriggerDeliveryTest : public PhysicsScene {
protected:
    // Trigger Z at x 0, a kinematic ball sensor X at x, trigger W at x 5, registered in that order.
    void MakeZoneSensorAndWall(float x) {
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
TEST_F(PhysicsTriggerDeliveryTest, PendingExitOfTheStepIsDeliveredWhenTheColliderIsDisabledEarlier) {
    MakeZoneSensorAndWall(5.0f);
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
TEST_F(PhysicsTriggerDeliveryTest, PairWhoseEnterWasNotDeliveredYetGetsNoExit) {
    MakeZoneSensorAndWall(10.0f);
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
TEST_F(PhysicsTriggerDeliveryTest, NoStayAfterTheExitWhenTheRigidBodyGoesDuringDelivery) {
    MakeZoneSensorAndWall(0.3f);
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
TEST_F(PhysicsTriggerDeliveryTest, CollisionNotYetEnteredGetsNoExitWhenATriggerListenerEndsIt) {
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
TEST_F(PhysicsTriggerDeliveryTest, NoStayForTheSecondSideAfterTheFirstSideEndedThePair) {
    MakeZoneSensorAndWall(10.0f);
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

// Z's listener destroys the sensor's object at once while hearing it enter; the sensor's other
// pairs end with it, and nothing reaches the freed object afterwards.
TEST_F(PhysicsTriggerDeliveryTest, ListenerDestroyingTheOtherObjectAtOnceDuringDelivery) {
    zone = MakeBox("Z", Vector3(0), Vector3(1), true);
    Listen(zone->sceneObject());
    sensor = MakeCollider<Physics::SphereCollider>("X", Vector3(10, 0, 0));
    sensor->sceneObject()->AddComponent<Physics::Rigidbody>()->SetIsKinematic(true);
    Listen(sensor->sceneObject());
    wall = MakeBox("W", Vector3(0.6f, 0, 0), Vector3(1), true);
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
