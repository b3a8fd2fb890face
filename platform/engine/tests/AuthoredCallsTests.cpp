/*
 * Checks how calls are registered by class and name, chosen for a target, and run through an
 * action. The fixture registers calls on a small chain of door classes, and each call leaves a
 * line in the door's own list, so a test can tell which one ran. One test goes through
 * combinations of target, name and passed argument. The other changes the list of calls and
 * destroys a target around an invocation, to fix what an action does with both.
 */
#include "platform/engine/assets/AuthoredCalls.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// What a knock on a door passes to the calls that take it.
struct Knock {
    int times = 0;
};
struct Shout {};

class Door : public Engine::Behaviour {
public:
    std::vector<std::string> heard;
};
class BigDoor : public Door {};
class HugeDoor : public BigDoor {};
// Adds a call to an action when it is called.
class Gate : public Engine::Behaviour {
public:
    // Not owned: the test points this at its own action, which has to be alive whenever "Extend"
    // runs.
    Engine::AuthoredAction<>* action = nullptr;
    Door* door = nullptr;
};

class AuthoredCallsTest : public ::testing::Test {
protected:
    // Runs anew for each test, so in one process the same class and name are registered
    // repeatedly, and that has to be harmless. The world member is already constructed when the
    // body starts, so the scene objects have a world to go into.
    AuthoredCallsTest() {
        using Engine::AuthoredCalls;
        AuthoredCalls::Register<Door>("Open", [](Door& target) { target.heard.push_back("door opens"); });
        AuthoredCalls::Register<BigDoor>("Open",
                                         [](BigDoor& target) { target.heard.push_back("big door opens"); });
        AuthoredCalls::Register<Door, Knock>("Knock", [](Door& target, Knock& knock) {
            target.heard.push_back("knocked " + std::to_string(knock.times));
        });
        door = Engine::SceneObject::Create("Door")->AddComponent<Door>();
        bigDoor = Engine::SceneObject::Create("BigDoor")->AddComponent<BigDoor>();
        hugeDoor = Engine::SceneObject::Create("HugeDoor")->AddComponent<HugeDoor>();
    }

    Engine::World world;
    Door* door = nullptr;
    BigDoor* bigDoor = nullptr;
    HugeDoor* hugeDoor = nullptr;
};

// Which call a list runs by the target's class, the name and what the list passes.
TEST_F(AuthoredCallsTest, AListRunsTheCallOfItsTargetsClassThatFitsWhatItPasses) {
    enum class Passes { Nothing, AKnock, AShout };
    struct Case {
        const char* door;
        const char* name;
        Passes passes;
        const char* heard; // nullptr: not added
    };
    const Case cases[] = {
        {"Door", "Open", Passes::Nothing, "door opens"},
        {"BigDoor", "Open", Passes::Nothing, "big door opens"},  // the class's own call before its base's
        {"HugeDoor", "Open", Passes::Nothing, "big door opens"}, // the nearest base's, whatever the order
        {"Door", "Open", Passes::AKnock, "door opens"},          // a call without argument ignores it
        {"Door", "Knock", Passes::AKnock, "knocked 3"},
        {"HugeDoor", "Knock", Passes::AKnock, "knocked 3"}, // a base's call serves the derived class
        {"Door", "Knock", Passes::Nothing, nullptr},        // the call needs what the list does not pass
        {"Door", "Knock", Passes::AShout, nullptr},
        {"Door", "Slam", Passes::Nothing, nullptr},
    };
    for (const Case& c : cases) {
        Door& target = c.door == std::string_view("Door")      ? *door
                       : c.door == std::string_view("BigDoor") ? *bigDoor
                                                               : *hugeDoor;
        // The rows share the three doors, so what an earlier row left must go first.
        target.heard.clear();
        bool added = false;
        if (c.passes == Passes::Nothing) {
            Engine::AuthoredAction<> action;
            added = action.Add(target, c.name);
            // Invoked even when Add returned false, which shows that a refused call left nothing
            // behind to run.
            action.Invoke();
        } else if (c.passes == Passes::AKnock) {
            Engine::AuthoredAction<Knock> action;
            added = action.Add(target, c.name);
            Knock knock{3};
            action.Invoke(knock);
        } else {
            Engine::AuthoredAction<Shout> action;
            added = action.Add(target, c.name);
            Shout shout;
            action.Invoke(shout);
        }
        const std::string label = std::string(c.door) + " " + c.name;
        EXPECT_EQ(added, c.heard != nullptr) << label;
        EXPECT_EQ(target.heard,
                  c.heard != nullptr ? std::vector<std::string>{c.heard} : std::vector<std::string>{})
            << label;
    }
}

TEST_F(AuthoredCallsTest, AnActionSkipsDestroyedTargetsAndRunsTheCallsItHadWhenItBegan) {
    // Makes the action grow while it is being invoked, the case in which a plain loop over its
    // list could go wrong.
    Engine::AuthoredCalls::Register<Gate>("Extend", [](Gate& gate) { gate.action->Add(*gate.door, "Open"); });
    Engine::AuthoredAction<> action;
    Gate* gate = Engine::SceneObject::Create("Gate")->AddComponent<Gate>();
    gate->action = &action;
    gate->door = bigDoor;
    ASSERT_TRUE(action.Add(*door, "Open"));
    // Placed before the big door's call, so that a call is still waiting when the list grows.
    ASSERT_TRUE(action.Add(*gate, "Extend"));
    ASSERT_TRUE(action.Add(*bigDoor, "Open"));
    // From here on the fixture's door pointer must not be followed; the action still holds its
    // entry for it.
    world.DestroyImmediate(door);
    action.Invoke();
    // One line, not two: the big door's original call ran, while the one added by the gate during
    // this invocation did not.
    EXPECT_EQ(bigDoor->heard, std::vector<std::string>{"big door opens"});
    // Three calls added above plus one from the gate. The destroyed door's entry is skipped when
    // invoked but still counted.
    EXPECT_EQ(action.calls().size(), 4u);
}

} // namespace
