/*
 * Checks the life cycle of behaviours: how a requested or engine-driven destruction reaches their
 * destroy signal, how validation is passed on, and that a provider component can run routines.
 * Small subclasses record what their hooks see, and the tests read those records once the world
 * has run. Destruction takes effect as frames pass, so most tests request it, run frames and then
 * count how often the signal fired.
 */
#include <vector>

#include <gtest/gtest.h>

#include "foundation/behaviours/CoreBehaviourWithValidate.h"
#include "foundation/behaviours/EngineEventProvider.h"
#include "foundation/behaviours/InjCoreBehaviour.h"
#include "foundation/behaviours/InjCoreBehaviourWithValidate.h"
#include "foundation/behaviours/OnDestroyListener.h"
#include "platform/engine/core/World.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using OrvelCore::Game::Core::CoreBehaviour;
using OrvelCore::Game::Misc::OnDestroyListener;

// Looks at its own destruction signal right after the base destruction step.
class Inspecting : public CoreBehaviour {
public:
    // Points to variables owned by the test, because the behaviour no longer exists when the
    // results are checked. Both pointers must be set before destruction, since OnDestroy writes
    // through them without a check.
    int* subscribersAfterStep = nullptr;
    bool* destroyedAfterStep = nullptr;

protected:
    void OnDestroy() override {
        // Has to come first: the lines below record the state that the base step leaves behind.
        CoreBehaviour::OnDestroy();
        *destroyedAfterStep = isDestroyed();
        // A new signal: nobody is subscribed, and it will never fire.
        *subscribersAfterStep = onDestroy().count();
    }
};

// A behaviour with no hooks of its own.
class Plain : public CoreBehaviour {};

class Validating : public OrvelCore::Game::Core::InjCoreBehaviourWithValidate {
public:
    std::vector<bool> calls;

protected:
    void ValidateInternal(bool animate) override { calls.push_back(animate); }
};

class CoreBehaviours : public ::testing::Test {
protected:
    Engine::World world;
};

TEST_F(CoreBehaviours, DelayedDestroyIsIdempotent) {
    SceneObject* object = SceneObject::Create("A");
    auto* behaviour = object->AddComponent<OnDestroyListener>();
    int fired = 0;
    behaviour->onDestroy().On([&] { ++fired; });
    // Turns null once the object is destroyed, so it can be tested where the raw pointer would
    // dangle.
    Ref<SceneObject> handle(object);
    behaviour->Destroy(2.0f);
    // The behaviour counts as destroyed from the request on, although its object lives for two
    // more seconds.
    EXPECT_TRUE(behaviour->isDestroyed());
    behaviour->Destroy(0.0f); // does nothing: not at the end of this frame
    world.RunFrames(1);
    EXPECT_TRUE(handle != nullptr);
    // Together with the frame already run this stays below the first request's two seconds. The
    // final 0.2 s goes past them, and only then does the signal fire.
    world.RunFor(1.8f);
    EXPECT_TRUE(handle != nullptr);
    EXPECT_EQ(0, fired);
    world.RunFor(0.2f);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_EQ(1, fired);
}

TEST_F(CoreBehaviours, SubscribersRunOnceAndTheSignalIsDroppedAfterTheStep) {
    SceneObject* object = SceneObject::Create("A");
    auto* behaviour = object->AddComponent<Inspecting>();
    // Starts at -1, a value no subscriber count can have, so the check for 0 fails if OnDestroy
    // never ran.
    int subscribersAfter = -1;
    bool destroyedAfter = false;
    behaviour->subscribersAfterStep = &subscribersAfter;
    behaviour->destroyedAfterStep = &destroyedAfter;
    int fired = 0;
    OrvelSignals::TheSignal<>* seenDuringDispatch = nullptr;
    behaviour->onDestroy().On([&] {
        ++fired;
        // Reading the signal from inside its own dispatch must give the same object; it may be
        // replaced only after the subscribers have run.
        seenDuringDispatch = &behaviour->onDestroy();
    });
    OrvelSignals::TheSignal<>* original = &behaviour->onDestroy();
    Engine::Destroy(object);
    world.RunFrames(1);
    EXPECT_EQ(1, fired);
    // Only the addresses are compared; neither pointer is followed after the destruction.
    EXPECT_EQ(original, seenDuringDispatch);
    EXPECT_TRUE(destroyedAfter);
    EXPECT_EQ(0, subscribersAfter);
}

TEST_F(CoreBehaviours, EngineDestructionWithoutRequestRunsTheStep) {
    SceneObject* parent = SceneObject::Create("P");
    SceneObject* child = SceneObject::Create("C", parent->transform());
    auto* unread = child->AddComponent<Inspecting>(); // its signal is never read before the step
    int subscribersAfter = -1;
    bool destroyedAfter = false;
    unread->subscribersAfterStep = &subscribersAfter;
    unread->destroyedAfterStep = &destroyedAfter;
    auto* listener = child->AddComponent<OnDestroyListener>();
    int fired = 0;
    listener->onDestroy().On([&] { ++fired; });
    // No one called Destroy on the listener, so it is not marked until the engine takes it down
    // with the parent.
    EXPECT_FALSE(listener->isDestroyed());
    Engine::Destroy(parent);
    world.RunFrames(1);
    EXPECT_EQ(1, fired);
    EXPECT_TRUE(destroyedAfter);
    EXPECT_EQ(0, subscribersAfter);
}

// A listener on an object that was never active still reports its destruction, once, however the
// object goes; the other behaviours of that object keep the usual rule and hear nothing.
TEST_F(CoreBehaviours, ListenersOnNeverActivatedObjectsReportTheirDestruction) {
    struct Case {
        const char* name;
        bool inactiveParent;
        bool destroyListenerOnly;
    };
    for (const Case& c :
         {Case{"inactive object", false, false}, Case{"under an inactive parent", true, false},
          Case{"the listener alone", false, true}}) {
        SCOPED_TRACE(c.name);
        SceneObject* parent = SceneObject::Create("P");
        Ref<SceneObject> parentLeft(parent);
        // Switched off before the components are added, so none of them is ever active.
        SceneObject* object = SceneObject::Create("A", parent->transform());
        (c.inactiveParent ? parent : object)->SetActive(false);
        auto* listener = object->AddComponent<OnDestroyListener>();
        auto* other = object->AddComponent<Plain>();
        int otherStep = 0;
        other->onDestroy().On([&] { ++otherStep; });
        int fired = 0;
        listener->onDestroy().On([&] { ++fired; });
        if (c.destroyListenerOnly) {
            Engine::Destroy(listener);
        } else {
            Engine::Destroy(parent);
        }
        world.RunFrames(1);
        EXPECT_EQ(1, fired);
        EXPECT_EQ(0, otherStep);
        // When only the listener was destroyed, the parent is still there and is removed now. The
        // count must stay at 1, so the report is not repeated.
        Engine::DestroyImmediate(parentLeft.get());
        EXPECT_EQ(1, fired);
    }
}

TEST_F(CoreBehaviours, ValidateCallsTheInternalStep) {
    auto* behaviour = SceneObject::Create("V")->AddComponent<Validating>();
    // Without an argument the internal step receives false, the first entry expected below.
    behaviour->Validate();
    behaviour->Validate(true);
    behaviour->Construct(); // empty in the base
    EXPECT_EQ((std::vector<bool>{false, true}), behaviour->calls);
}

TEST_F(CoreBehaviours, EngineEventProviderHostsRoutines) {
    auto* provider = SceneObject::Create("EngineEventProvider")
                         ->AddComponent<OrvelCore::Game::Misc::EngineEventProvider>();
    int steps = 0;
    // The counter comes in as a reference parameter, not a capture, so the routine does not rely
    // on the lambda object after it is suspended. The counter itself must outlive the routine.
    auto routine = [](int& count) -> Engine::Routine {
        ++count;
        co_await Engine::NextFrame{};
        ++count;
    };
    provider->StartRoutine(routine(steps));
    // One increment comes before the wait and one after it, so a single frame brings the count to
    // 2.
    world.RunFrames(1);
    EXPECT_EQ(2, steps);
}

} // namespace
