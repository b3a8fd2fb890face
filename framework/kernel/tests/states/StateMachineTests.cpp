/*
 * Checks the state machine and the scene handler that turns its switches into activations and
 * deactivations. A machine enters a state and dispatches it through the hub; the test handler
 * hears the signal and passes the state to SwitchTo, which visits the registered switchables, and
 * these write to a shared journal. Switchables come from the scene container or, through a tunnel,
 * from a child container with a shorter life. A machine needs its hub set before Initialize,
 * because that call already dispatches the first state.
 */
#include "foundation/declarations/OVSgnl.h"
#include "foundation/di/ContainerExtensions.h"
#include "foundation/signals/SignalHub.h"
#include "framework/kernel/controllers/ControllerSwitchableByState.h"
#include "framework/kernel/states/ObjectContextSwitchableTunnel.h"
#include "framework/kernel/states/SceneStateHandler.h"
#include "framework/kernel/states/State.h"
#include "framework/kernel/states/StateMachine.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace OrvelCore::Game::States;
using OrvelCore::Game::API::ISwitchableByState;
using OrvelCore::Game::Controllers::ControllerSwitchableByState;
using OrvelCore::Tools::Extensions::ContainerExtensions;
namespace OVSgnl = OrvelCore::Game::Misc::OVSgnl;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Start : State {
    std::string id() const override { return "Start"; }
};
struct Play : State {
    std::string id() const override { return "Play"; }
};
struct MiniGame : State {
    std::string id() const override { return "MiniGame"; }
};
struct End : State {
    std::string id() const override { return "End"; }
};
// A subclass is another state: it is not found in place of its base.
struct LatePlay : Play {};
struct Elsewhere : State {
    std::string id() const override { return "Elsewhere"; }
};

// The using line makes SetState callable from the tests; it comes from StateMachine<>, the base
// without state classes.
class GameStateMachine : public StateMachine<Start, Play, MiniGame, End> {
public:
    using StateMachine<>::SetState;
};

class StateMachineTest : public ::testing::Test {
protected:
    StateMachineTest() {
        machine.hub = &hub;
        // Subscribed before any test calls Initialize, so the entry into the first state is
        // recorded as well.
        hub.Get<OVSgnl::StateMachineSignals::Switch>().On(
            [this](State* state) { switched.push_back(state->id()); });
    }

    OrvelSignals::SignalHub hub{"Scene"};
    GameStateMachine machine;
    std::vector<std::string> switched;
    Log::Capture log;
};

TEST_F(StateMachineTest, HoldsOneStateOfEachClassInArgumentOrder) {
    StateMachine<Start, End> two;
    ASSERT_EQ(two.states().size(), 2U);
    EXPECT_EQ(two.states()[0]->id(), "Start");
    EXPECT_EQ(two.states()[1]->id(), "End");
    ASSERT_EQ(machine.states().size(), 4U);
    EXPECT_EQ(machine.states()[2]->id(), "MiniGame");
    // Constructing the machine creates its states but enters none of them; that is left to
    // Initialize.
    EXPECT_EQ(machine.state(), nullptr);
}

TEST_F(StateMachineTest, InitializeEntersTheFirstStateLogsAndDispatchesOnce) {
    machine.Initialize();
    ASSERT_NE(machine.state(), nullptr);
    EXPECT_EQ(machine.state()->id(), "Start");
    EXPECT_THAT(switched, ElementsAre("Start"));
    EXPECT_TRUE(log.Contains(Log::Level::Info, "[State Machine] Set state: <b>Start</b>"));
}

TEST_F(StateMachineTest, SwitchingToTheCurrentStateIsAnErrorAndDispatchesNothing) {
    machine.Initialize();
    machine.SetState<Play>();
    machine.SetState<Play>();
    // Three requests were made but only two switches were sent: the repeated Play is refused
    // before the dispatch.
    EXPECT_THAT(switched, ElementsAre("Start", "Play"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "State Play is already set."));
    EXPECT_EQ(machine.state()->id(), "Play");
}

TEST_F(StateMachineTest, AStateClassNotInTheListIsAnErrorBeforeAndAfterTheFirstSwitch) {
    machine.SetState<Elsewhere>();
    EXPECT_EQ(machine.state(), nullptr);
    machine.Initialize();
    // LatePlay inherits the id "Play", so a search by id would enter Play here. The expected error
    // shows that the class itself decides.
    machine.SetState<LatePlay>();
    EXPECT_EQ(machine.state()->id(), "Start");
    EXPECT_THAT(switched, ElementsAre("Start"));
    // One error for each refused request: the first with no current state, the second while in
    // Start.
    EXPECT_EQ(log.Count(Log::Level::Error), 2U);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Couldn't find a state"));
}

// ---- the scene state handler ----

// Records its activations and deactivations into a shared journal.
class Switchable : public ControllerSwitchableByState {
public:
    Switchable(std::string name, int priority, std::vector<std::string> activation,
               std::vector<std::string> deactivation, std::vector<std::string>* journal)
        : _name(std::move(name))
        , _journal(journal) {
        SetPriority(priority);
        AddActivationStates(activation);
        AddDeactivationStates(deactivation);
        denyMultipleCall = false;
    }

protected:
    // The sign tells activation from deactivation, so the order of the journal entries shows both
    // what ran and when.
    void ActivateInternal() override { _journal->push_back("+" + _name); }
    void DeactivateInternal() override { _journal->push_back("-" + _name); }

private:
    std::string _name;
    std::vector<std::string>* _journal;
};

// The handler a scene binds: it switches on every state switch.
class TestStateHandler : public SceneStateHandler {
public:
    void Construct() override {
        SceneStateHandler::Construct();
        hub->Get<OVSgnl::StateMachineSignals::Switch>().On({this, &TestStateHandler::OnSwitch});
    }
    void Dispose() override {
        // The subscription is removed on the first call only. The flag is read before the base
        // call, as it must still be false at this point for the handler to be taken off the
        // signal.
        if (!disposed()) {
            hub->Get<OVSgnl::StateMachineSignals::Switch>().Off({this, &TestStateHandler::OnSwitch});
        }
        SceneStateHandler::Dispose();
    }

private:
    void OnSwitch(State* state) { SwitchTo(*state); }
};

class SceneStateHandlerTest : public ::testing::Test {
protected:
    SceneStateHandlerTest() {
        scene.Bind<OrvelSignals::SignalHub>().FromInstance(&hub);
        // The tests never build the handler themselves: NonLazy has it ready once the scene
        // starts, and AsSingle makes handler() return that same instance through its base type.
        scene.Bind<TestStateHandler, SceneStateHandler>().To<TestStateHandler>().AsSingle().NonLazy();
    }

    template <typename Machine>
    void Enter(Machine& machine) {
        machine.hub = &hub;
        machine.Initialize();
    }

    void BindSwitchable(Di::Container& container, std::string name, int priority,
                        std::vector<std::string> activation, std::vector<std::string> deactivation) {
        // The fixture keeps no pointer of its own, so the switchable lives only as long as its
        // container and whoever else shares it.
        container.Bind<ISwitchableByState>().FromInstance(std::make_shared<Switchable>(
            std::move(name), priority, std::move(activation), std::move(deactivation), &journal));
    }

    SceneStateHandler& handler() { return scene.Resolve<SceneStateHandler>(); }

    Engine::World world;
    OrvelSignals::SignalHub hub{"Scene"};
    Di::Container scene{"Scene"};
    std::vector<std::string> journal;
};

TEST_F(SceneStateHandlerTest, VisitsByDescendingPriorityStableAndTestsActivationFirst) {
    BindSwitchable(scene, "low", 1, {"Play"}, {});
    BindSwitchable(scene, "high", 5, {}, {"Play"});
    BindSwitchable(scene, "low second", 1, {"Start"}, {"Play"});
    BindSwitchable(scene, "both", 3, {"Play"}, {"Play"});
    BindSwitchable(scene, "untouched", 9, {"End"}, {"Start"});
    scene.Start();
    journal.clear();
    GameStateMachine machine;
    Enter(machine);
    // Entering Start already causes entries, for example from "low second", so they are cleared to
    // leave only those of the switch to Play.
    journal.clear();
    machine.SetState<Play>();
    // By priority the visit runs 9, 5, 3, 1, 1. "untouched" does not list Play and writes nothing;
    // "both" lists it on both sides and is activated, as activation is tested first; the two with
    // priority 1 keep the order in which they were bound.
    EXPECT_THAT(journal, ElementsAre("-high", "+both", "+low", "-low second"));
}

TEST_F(SceneStateHandlerTest, TheSceneListIsTakenWholeWhileTunnelsAddOnlyNewOnes) {
    auto shared = std::make_shared<Switchable>("shared", 0, std::vector<std::string>{"Play"},
                                               std::vector<std::string>{}, &journal);
    scene.Bind<ISwitchableByState>().FromInstance(shared);
    scene.Bind<ISwitchableByState>().FromInstance(shared);
    scene.Start();
    // The same object bound twice counts twice, as the scene's list is not checked for duplicates.
    EXPECT_EQ(handler().switchables().size(), 2U);
    handler().AddSwitchables({shared.get()});
    EXPECT_EQ(handler().switchables().size(), 2U);

    Di::Container room{"Room", &scene};
    room.Bind<ISwitchableByState>().FromInstance(shared);
    BindSwitchable(room, "room", 0, {"Play"}, {});
    ContainerExtensions::BindDefault<ObjectContextSwitchableTunnel>(room);
    room.Start();
    // The room offers two switchables, but "shared" is already known, so the count rises only from
    // 2 to 3.
    EXPECT_EQ(handler().switchables().size(), 3U);
}

TEST_F(SceneStateHandlerTest, AnEndedObjectContextLeavesNothingBehindInTheHandler) {
    BindSwitchable(scene, "scene", 0, {"Play"}, {});
    scene.Start();
    GameStateMachine machine;
    Enter(machine);
    {
        // The scene is the parent of the room, which lets the tunnel in the room find the scene's
        // handler.
        Di::Container room{"Room", &scene};
        BindSwitchable(room, "room", 0, {"Play", "End"}, {});
        ContainerExtensions::BindDefault<ObjectContextSwitchableTunnel>(room);
        room.Start();
        EXPECT_EQ(handler().switchables().size(), 2U);
        room.Dispose();
        // Disposing the room has to take its switchable out again, while the scene's own entry
        // stays.
        EXPECT_EQ(handler().switchables().size(), 1U);
    }
    // The room's switchable is freed with its container: the switch must not reach it.
    journal.clear();
    machine.SetState<Play>();
    // The room's switchable also listed Play, so an entry left behind would have been called here
    // after it was freed.
    EXPECT_THAT(journal, ElementsAre("+scene"));
}

} // namespace
