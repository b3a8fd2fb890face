/*
 * Checks that a state listener reacts to state switches sent through the signal hub, both as a
 * plain object and as a component that runs authored calls. The fixture dispatches a switch by
 * hand, with no state machine, and the results are read from a recorded list or from a counter
 * component that the calls aim at. The tests follow the subscription through enabling, disabling
 * and destruction, and then the reading of authored calls from templates.
 */
#include "foundation/declarations/OVSgnl.h"
#include "foundation/signals/SignalHub.h"
#include "framework/kernel/states/State.h"
#include "framework/kernel/states/StateListener.h"
#include "framework/kernel/states/StateListenerMB.h"
#include "framework/kernel/states/StateTypes.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/engine/assets/AuthoredCalls.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace OrvelCore::Game::States;
namespace OVSgnl = OrvelCore::Game::Misc::OVSgnl;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct Play : State {
    std::string id() const override { return "Play"; }
};
// The id differs from that of Play only in the case of its first letter, so a listener that
// ignored case would be caught.
struct Playground : State {
    std::string id() const override { return "play"; }
};

// The target of authored calls.
class Counter : public Engine::Behaviour {
public:
    int count = 0;
    // Authored calls and template JSON refer to the class and its method by these two texts, so
    // they must match the ones used in the tests below.
    static void Describe(Engine::ClassInfo<Counter, Engine::Behaviour>& c) {
        c.Name("StateTestCounter").Call("Count", [](Counter& target) { ++target.count; });
    }
};

class StateListenerTest : public ::testing::Test {
protected:
    StateListenerTest() {
        RegisterStateTypes();
        Engine::Register<Counter>();
        // Binding the fixture's own hub means that injected listeners hear what Switch dispatches.
        container.Bind<OrvelSignals::SignalHub>().FromInstance(&hub);
    }

    void Switch(State& state) { hub.Get<OVSgnl::StateMachineSignals::Switch>().Dispatch(&state); }

    // A listener with one authored call on a counter beside it, injected.
    StateListenerMB* MakeListener(bool enabled) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Listener");
        counter = object->AddComponent<Counter>();
        auto* listener = object->AddComponent<StateListenerMB>();
        listener->stateId = "Play";
        EXPECT_TRUE(listener->onStateSet.Add(*counter, "Count"));
        // The flag is set before the injection, so a test can have the listener receive its hub
        // while disabled.
        listener->SetEnabled(enabled);
        container.Inject(*listener);
        return listener;
    }

    // Members are destroyed in reverse order: the container goes before the hub it was given, and
    // the world goes last.
    Engine::World world;
    OrvelSignals::SignalHub hub{"Scene"};
    Di::Container container{"Scene"};
    Counter* counter = nullptr;
    Play play;
    Playground playground;
};

TEST_F(StateListenerTest, TellsWhetherTheWatchedStateWasEnteredAndSubscribesOnce) {
    StateListener listener(&hub, "Play");
    std::vector<bool> heard;
    listener.onStateSet().On([&](bool value) { heard.push_back(value); });
    listener.EnableListen(true);
    // A second subscription here would make the first switch arrive twice, and the list would
    // begin with true, true.
    listener.EnableListen(true);
    Switch(play);
    Switch(playground); // ids are compared exactly
    listener.EnableListen(false);
    // Listening is off by now, so this switch must not add a third entry.
    Switch(play);
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(StateListenerTest, TheComponentRunsItsCallsOnlyOnTheWatchedStateWhileEnabled) {
    StateListenerMB* listener = MakeListener(true);
    Switch(playground);
    EXPECT_EQ(counter->count, 0);
    Switch(play);
    EXPECT_EQ(counter->count, 1);
    listener->SetEnabled(false);
    Switch(play);
    EXPECT_EQ(counter->count, 1);
    // Enabling again must restore exactly one subscription: the count goes from 1 to 2, where a
    // doubled one would give 3.
    listener->SetEnabled(true);
    Switch(play);
    EXPECT_EQ(counter->count, 2);
}

TEST_F(StateListenerTest, AComponentDisabledWhenConstructedListensOnlyOnceEnabled) {
    StateListenerMB* listener = MakeListener(false);
    Switch(play);
    EXPECT_EQ(counter->count, 0);
    listener->SetEnabled(true);
    Switch(play);
    EXPECT_EQ(counter->count, 1);
}

TEST_F(StateListenerTest, ADestroyedTargetIsSkippedAndADestroyedListenerHearsNothing) {
    StateListenerMB* listener = MakeListener(true);
    // The listener stays alive with a call whose target is gone, and the next switch must pass
    // over that call. The counter pointer of the fixture must not be read from here on.
    world.DestroyImmediate(counter);
    Switch(play);
    world.DestroyImmediate(listener->sceneObject());
    Switch(play);
    // The counter is gone and cannot show whether the listener still hears, so the test looks at
    // the signal instead: no handler may be left on it.
    EXPECT_EQ(hub.Get<OVSgnl::StateMachineSignals::Switch>().count(), 0);
}

TEST_F(StateListenerTest, AuthoredCallsAreReadFromTemplatesAndAnUnknownNameIsALoadError) {
    Log::Capture log;
    // The ref 2 in each call points to the component with id 2, the counter. The same call is
    // listed twice and both entries are kept, so one switch raises the count to 2.
    const Engine::Template good(Engine::Json::Parse(R"({"name": "Door", "id": 1, "components": [
        {"type": "StateTestCounter", "id": 2},
        {"type": "StateListenerMB", "fields": {"stateId": "Play", "onStateSet": [
            {"target": {"ref": 2}, "call": "Count"}, {"target": {"ref": 2}, "call": "Count"}]}}]})"),
                                "Templates/Door.json");
    Engine::SceneObject* door = Engine::Instantiate(good);
    ASSERT_NE(door, nullptr);
    auto* listener = door->GetComponent<StateListenerMB>();
    ASSERT_EQ(listener->onStateSet.calls().size(), 2U);
    // The copy's calls aim at the copy's counter.
    EXPECT_EQ(listener->onStateSet.calls()[0].target.get(), door->GetComponent<Counter>());
    container.Inject(*listener);
    Switch(play);
    EXPECT_EQ(door->GetComponent<Counter>()->count, 2);
    EXPECT_THAT(log.entries(), IsEmpty());

    const Engine::Template bad(Engine::Json::Parse(R"({"name": "Gate", "id": 1, "components": [
        {"type": "StateTestCounter", "id": 2},
        {"type": "StateListenerMB", "fields": {"stateId": "Play", "onStateSet": [
            {"target": {"ref": 2}, "call": "Vanish"}, {"target": {"ref": 2}, "call": "Count"}]}}]})"),
                               "Templates/Gate.json");
    Engine::SceneObject* gate = Engine::Instantiate(bad);
    ASSERT_NE(gate, nullptr);
    // Only the entry with the unknown name is dropped. The valid one after it survives, so two
    // authored calls leave one, and the object is still created.
    EXPECT_EQ(gate->GetComponent<StateListenerMB>()->onStateSet.calls().size(), 1U);
    ASSERT_EQ(log.Count(Log::Level::Error), 1U);
    // The message has to name the template file, the object and the call, so that the faulty entry
    // can be found in the data.
    const std::string& error = log.entries().back().message;
    EXPECT_THAT(error, HasSubstr("Templates/Gate.json"));
    EXPECT_THAT(error, HasSubstr("Gate"));
    EXPECT_THAT(error, HasSubstr("Vanish"));
}

} // namespace
