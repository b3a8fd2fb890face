/*
 * Tests the hub that owns one signal per class and the tree that hubs form through CreateSub. Get
 * registers a signal on first use, and dispatching it calls the hub's own subscribers before
 * moving on to the sub-hubs, or to the parent if the signal is marked that way. The tree fixture
 * records who heard what, so reach and order are checked together, also while handlers close,
 * destroy or create hubs under way. Further tests address signals by hash string and send
 * different argument types through a two-level tree.
 */
#include "foundation/signals/SignalHub.h"
#include "foundation/signals/TheSignal.h"
#include "foundation/signals/TheValueSignals.h"
#include "foundation/tools/DateTime.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace HubTestSignals {
// The classes are empty because the type itself is the key. Win and Fail share one argument form
// on purpose: they must still be two signals.
struct Win : OrvelSignals::ASignal<> {};
struct Fail : OrvelSignals::ASignal<> {};
struct Score : OrvelSignals::ASignal<int> {};
struct Pair : OrvelSignals::ASignal<int, std::string> {};
struct Interact : OrvelSignals::ASignal<int> {};
// Puts a signal inside another class, so that its hash has to include the enclosing scope.
struct Group {
    struct Nested : OrvelSignals::ASignal<> {};
};
} // namespace HubTestSignals

namespace {

using namespace OrvelSignals;
using namespace HubTestSignals;

TEST(SignalHubRegistry, GetReturnsOneInstancePerClassAndHub) {
    SignalHub project("Project");
    const auto scene = project.CreateSub("Scene");
    EXPECT_EQ(&project.Get<Win>(), &project.Get<Win>());
    EXPECT_NE(&project.Get<Win>(), &scene->Get<Win>());
    // Win and Fail pointers have no common type to compare in, so both are converted to the shared
    // interface first.
    EXPECT_NE(static_cast<Api::ISignal*>(&project.Get<Win>()),
              static_cast<Api::ISignal*>(&project.Get<Fail>()));
    EXPECT_EQ(project.Get<Win>().hub(), &project);
    EXPECT_EQ(scene->Get<Win>().hub(), scene.get());
}

TEST(SignalHubRegistry, HashIsTheFullClassName) {
    SignalHub hub("Project");
    EXPECT_EQ(hub.Get<Win>().hash(), "HubTestSignals::Win");
    EXPECT_EQ(hub.Get<Group::Nested>().hash(), "HubTestSignals::Group::Nested");
    EXPECT_EQ(hub.GetSignalByHash("HubTestSignals::Win"), &hub.Get<Win>());
    // Lookup is case sensitive, and a miss gives null without registering anything.
    EXPECT_EQ(hub.GetSignalByHash("HubTestSignals::win"), nullptr);
    EXPECT_EQ(hub.GetSignalByHash("HubTestSignals::Fail"), nullptr); // never registered
    TheSignal<int> owned;
    EXPECT_EQ(owned.hash(), "OrvelSignals::TheSignal<int>");
}

// Binding is meant for first registration; a repeat gives back the existing signal and logs an
// error. Two of the four calls repeat Win, once by template and once by run-time type, which makes
// 2 errors. Fail is new when bound, so it adds none.
TEST(SignalHubRegistry, BindingARegisteredClassLogsAndReturnsTheRegisteredOne) {
    SignalHub hub("Project");
    Log::Capture log;
    Win& first = hub.Bind<Win>();
    EXPECT_EQ(&hub.Bind<Win>(), &first);
    EXPECT_EQ(&hub.Bind(SignalType::Of<Win>()), static_cast<Api::ISignal*>(&first));
    Api::ISignal& boundAtRunTime = hub.Bind(SignalType::Of<Fail>());
    EXPECT_EQ(&boundAtRunTime, static_cast<Api::ISignal*>(&hub.Get<Fail>()));
    EXPECT_EQ(log.Count(Log::Level::Error), 2u);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Signal already registered for type HubTestSignals::Win"));
}

TEST(SignalHubRegistry, AHubIsSetOnlyOnce) {
    SignalHub first("First");
    SignalHub second("Second");
    Win& signal = first.Get<Win>();
    // The inner try checks the message and rethrows, so that the outer macro can still check the
    // type.
    EXPECT_THROW(
        {
            try {
                signal.SetHub(second);
            } catch (const SignalError& error) {
                EXPECT_STREQ(error.what(), "Hub can be set only once. From SignalHub.");
                throw;
            }
        },
        SignalError);
    // The refused call must leave the signal with its first hub.
    EXPECT_EQ(signal.hub(), &first);
}

// The system's tree: a project hub, a scene hub under it and two room hubs under the scene, each room
// marking Interact to dispatch to its parent. Each subscriber records "<hub> <signal>".
class SignalHubTree : public ::testing::Test {
protected:
    SignalHubTree() {
        // Marks Interact in the two rooms but not in the scene or the project, so the upward path
        // has one step. Get also registers the class in each room.
        for (SignalHub* room : {room1.get(), room2.get()}) {
            room->Get<Interact>().dispatchToParent = true;
        }
        // Registers Win and Interact in all four hubs, which a dispatch needs to pass through
        // them. Fail is left out so that a test can create a gap.
        for (SignalHub* hub : {&project, scene.get(), room1.get(), room2.get()}) {
            Listen<Win>(*hub, "win");
            Listen<Interact>(*hub, "interact");
        }
    }

    template <typename SType>
    void Listen(SignalHub& hub, const std::string& name) {
        // Built once and captured by value, since the name parameter may refer to a temporary that
        // is gone when the handler runs.
        const std::string entry = hub.id() + " " + name;
        // Selects the handler's signature at compile time: no parameter for signals without
        // arguments, and otherwise one int, so other argument forms do not fit this helper.
        if constexpr (std::is_base_of_v<ASignal<>, SType>) {
            hub.Get<SType>().On([this, entry] { heard.push_back(entry); });
        } else {
            hub.Get<SType>().On([this, entry](int) { heard.push_back(entry); });
        }
    }

    // The order of these members matters: each hub is created from one declared above it, and
    // destruction runs the other way, rooms before the scene and the scene before the project.
    SignalHub project{"Project"};
    std::unique_ptr<SignalHub> scene = project.CreateSub("Scene");
    std::unique_ptr<SignalHub> room1 = scene->CreateSub("Room1");
    std::unique_ptr<SignalHub> room2 = scene->CreateSub("Room2");
    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

// The whole branch under the scene is served in creation order, each hub before its own sub-hubs.
TEST_F(SignalHubTree, ProjectDispatchReachesEveryHubDownTheTreeDepthFirst) {
    project.Get<Win>().Dispatch();
    EXPECT_EQ(heard, (Heard{"Project win", "Scene win", "Room1 win", "Room2 win"}));
}

TEST_F(SignalHubTree, SceneDispatchGoesDownButNotUp) {
    scene->Get<Win>().Dispatch();
    EXPECT_EQ(heard, (Heard{"Scene win", "Room1 win", "Room2 win"}));
}

// The mark turns the direction round: after its own subscribers the room hands the dispatch to the
// scene. The scene's signal is unmarked, so it goes neither on to the project nor back down into
// Room2.
TEST_F(SignalHubTree, MarkedRoomDispatchReachesItsRoomThenTheSceneOnly) {
    room1->Get<Interact>().Dispatch(1);
    EXPECT_EQ(heard, (Heard{"Room1 interact", "Scene interact"}));
}

// A marked signal is passed over when a dispatch comes from the parent. Without this rule a room's
// dispatch would come back from the scene to the room that sent it.
TEST_F(SignalHubTree, MarkedClassDispatchedFromAboveSkipsTheMarkedRooms) {
    scene->Get<Interact>().Dispatch(1);
    EXPECT_EQ(heard, (Heard{"Scene interact"}));
    heard.clear();
    project.Get<Interact>().Dispatch(1);
    EXPECT_EQ(heard, (Heard{"Project interact", "Scene interact"}));
}

TEST_F(SignalHubTree, UnmarkedRoomDispatchStaysInTheRoom) {
    room2->Get<Win>().Dispatch();
    EXPECT_EQ(heard, (Heard{"Room2 win"}));
}

// The room has a subscriber and the project dispatches, but the scene between them has no Fail
// signal, so the dispatch has nothing to continue from. A class must be registered at each level
// it should cross.
TEST_F(SignalHubTree, AClassNeverRegisteredInTheMiddleHubStopsThere) {
    int roomCalls = 0;
    room1->Get<Fail>().On([&roomCalls] { ++roomCalls; });
    project.Get<Fail>().Dispatch();
    EXPECT_EQ(roomCalls, 0);
    EXPECT_EQ(scene->GetSignalByHash(project.Get<Fail>().hash()), nullptr); // a propagation registers nothing
}

// The switch blocks the way below the scene and not the scene itself, which still hears the
// project.
TEST_F(SignalHubTree, PropagateToSubsOffStopsAtTheHubsOwnSubscribers) {
    scene->propagateToSubs = false;
    project.Get<Win>().Dispatch();
    EXPECT_EQ(heard, (Heard{"Project win", "Scene win"}));
}

TEST_F(SignalHubTree, ClosedOrDestroyedHubIsNoLongerReached) {
    // Closing detaches the hub on both sides, its parent pointer and the parent's list, while the
    // object and its subscribers stay usable.
    room1->Close();
    EXPECT_EQ(room1->parent(), nullptr);
    EXPECT_EQ(scene->subs(), (std::vector<SignalHub*>{room2.get()}));
    project.Get<Win>().Dispatch();
    EXPECT_EQ(heard, (Heard{"Project win", "Scene win", "Room2 win"}));
    heard.clear();
    room1->Get<Interact>().Dispatch(1); // its marked signal no longer reaches the scene
    EXPECT_EQ(heard, (Heard{"Room1 interact"}));

    heard.clear();
    // Destroying a hub has to take it out of its parent's list as well, or the next dispatch would
    // follow a dangling pointer.
    room2.reset();
    project.Get<Win>().Dispatch();
    EXPECT_EQ(heard, (Heard{"Project win", "Scene win"}));
}

// The rooms are owned by the fixture and not by the scene, so they outlive it. Their parent
// pointer is cleared, and a marked dispatch then ends at the room itself.
TEST_F(SignalHubTree, SubsOfADestroyedHubBecomeRoots) {
    scene.reset();
    EXPECT_EQ(room1->parent(), nullptr);
    EXPECT_TRUE(project.subs().empty());
    room1->Get<Interact>().Dispatch(1);
    EXPECT_EQ(heard, (Heard{"Room1 interact"}));
}

TEST_F(SignalHubTree, HandlerDestroyingAHubDuringPropagation) {
    // Room1's handler ends Room2's context and then the scene's: nothing destroyed is reached.
    room1->Get<Win>().On([this] {
        room2.reset();
        scene.reset();
    });
    project.Get<Win>().Dispatch();
    EXPECT_EQ(heard, (Heard{"Project win", "Scene win", "Room1 win"}));
    heard.clear();
    // The scene is gone and Room1 is a root now, so nothing is left below the project.
    project.Get<Win>().Dispatch();
    EXPECT_EQ(heard, (Heard{"Project win"}));
}

TEST_F(SignalHubTree, SceneHandlerEndingTheRoomAMarkedDispatchCameFrom) {
    // Ends the room while its own dispatch is still on the stack waiting for the scene to return,
    // so the room's signal must not be used after that.
    scene->Get<Interact>().On([this](int) { room1.reset(); });
    room1->Get<Interact>().Dispatch(1);
    EXPECT_EQ(room1, nullptr);
    EXPECT_EQ(heard, (Heard{"Room1 interact", "Scene interact"}));
    EXPECT_EQ(scene->subs(), (std::vector<SignalHub*>{room2.get()}));
}

TEST_F(SignalHubTree, SubCreatedDuringPropagationHearsOnlyLaterDispatches) {
    // Created while the scene walks its sub-hubs (Room1's handler): the walk does not serve it.
    std::unique_ptr<SignalHub> late;
    room1->Get<Win>().On([this, &late] {
        // Limits the creation to the first dispatch; in the second one the new hub is an ordinary
        // sub-hub and, as the newest, is served last.
        if (late == nullptr) {
            late = scene->CreateSub("Late");
            Listen<Win>(*late, "win");
        }
    });
    project.Get<Win>().Dispatch();
    EXPECT_EQ(heard, (Heard{"Project win", "Scene win", "Room1 win", "Room2 win"}));
    heard.clear();
    project.Get<Win>().Dispatch();
    EXPECT_EQ(heard, (Heard{"Project win", "Scene win", "Room1 win", "Room2 win", "Late win"}));
}

// Template arguments have to match the signal's own argument types exactly. A float sent to an int
// signal is not converted, and a mismatch or an unknown hash is ignored without an exception, so
// three entries remain from six calls.
TEST(SignalHubDispatchToHash, DeliversOnlyToTheMatchingForm) {
    SignalHub hub("Project");
    std::vector<std::string> heard;
    hub.Get<Score>().On([&heard](int value) { heard.emplace_back("score " + std::to_string(value)); });
    hub.Get<Pair>().On([&heard](int value, const std::string& text) {
        heard.emplace_back("pair " + std::to_string(value) + " " + text);
    });
    hub.Get<Win>().On([&heard] { heard.emplace_back("win"); });

    hub.DispatchToHash<int>(hub.Get<Score>().hash(), 3);
    hub.DispatchToHash<int, std::string>(hub.Get<Pair>().hash(), 4, "four");
    hub.DispatchToHash(hub.Get<Win>().hash());
    hub.DispatchToHash<float>(hub.Get<Score>().hash(), 1.0f); // wrong form
    hub.DispatchToHash(hub.Get<Score>().hash());              // wrong form
    hub.DispatchToHash("HubTestSignals::Unknown");
    EXPECT_EQ(heard, (std::vector<std::string>{"score 3", "pair 4 four", "win"}));
}

// Delivery by hash follows the rule for dispatches coming from above: a marked signal is passed
// over, even for subscribers on this very hub.
TEST(SignalHubDispatchToHash, SkipsASignalMarkedToDispatchToItsParent) {
    SignalHub hub("Room");
    int calls = 0;
    hub.Get<Win>().On([&calls] { ++calls; });
    hub.Get<Win>().dispatchToParent = true;
    hub.DispatchToHash(hub.Get<Win>().hash());
    EXPECT_EQ(calls, 0);
}

TEST(SignalHubDispatchToHash, SubscriptionByHashServesParameterlessSignalsOnly) {
    SignalHub hub("Project");
    int calls = 0;
    const std::string win = hub.Get<Win>().hash();
    const std::string score = hub.Get<Score>().hash();
    auto count = [&calls] { ++calls; };
    // Kept in a variable because OffFromHash below must be given an equal handler, and a second
    // one built from the same lambda would not be equal.
    const Handler<> handler{count};
    EXPECT_NE(hub.OnToHash(win, handler), nullptr);
    // A signal with parameters refuses the subscription and returns null, as an unknown hash does.
    // Callers can tell from the result whether they are subscribed.
    EXPECT_EQ(hub.OnToHash(score, handler), nullptr);
    EXPECT_EQ(hub.OnToHash("HubTestSignals::Unknown", handler), nullptr);
    EXPECT_NE(hub.OnceToHash(win, [&calls] { calls += 10; }), nullptr);
    hub.Get<Win>().Dispatch();
    hub.Get<Win>().Dispatch();
    // The first dispatch adds 1 + 10 and the second adds 1, as the Once handler is used up: 12 in
    // total.
    EXPECT_EQ(calls, 12);
    EXPECT_NE(hub.OffFromHash(win, handler), nullptr);
    hub.Get<Win>().Dispatch();
    EXPECT_EQ(calls, 12);
}

// A signal created directly belongs to no tree, even when a hub has a signal with the same
// arguments.
TEST(SignalHubOwnedSignals, AnOwnedSignalHasNoHubAndReachesOnlyItsSubscribers) {
    SignalHub hub("Project");
    int hubCalls = 0;
    hub.Get<Win>().On([&hubCalls] { ++hubCalls; });
    TheSignal<> owned;
    int ownedCalls = 0;
    owned.On([&ownedCalls] { ++ownedCalls; });
    owned.Dispatch();
    EXPECT_EQ(owned.hub(), nullptr);
    EXPECT_EQ(ownedCalls, 1);
    EXPECT_EQ(hubCalls, 0);
}

// Get registers Win in the project at the moment of the dispatch. An empty subscriber list there
// must not end the dispatch early, or the scene would miss it.
TEST(SignalHubOwnedSignals, HubSignalWithoutSubscribersStillPropagates) {
    SignalHub project("Project");
    const auto scene = project.CreateSub("Scene");
    int calls = 0;
    scene->Get<Win>().On([&calls] { ++calls; });
    project.Get<Win>().Dispatch();
    EXPECT_EQ(calls, 1);
}

} // namespace

namespace {

using namespace OrvelSignals;
using namespace HubTestSignals;

// The failing handler also closes its own hub, so the project's list changes during the walk and
// the walk then ends by exception. The sibling is not served in that dispatch, but the next one
// must find a consistent list holding just the second hub.
TEST(SignalHubExceptions, AHandlerExceptionEndsThePropagationAndLeavesTheTreeUsable) {
    SignalHub project("Project");
    auto first = project.CreateSub("First");
    auto second = project.CreateSub("Second");
    std::vector<std::string> heard;
    bool fail = true;
    first->Get<Win>().On([&] {
        heard.emplace_back("first");
        if (fail) {
            first->Close(); // closed while the project walks its sub-hubs
            throw std::runtime_error("failed");
        }
    });
    second->Get<Win>().On([&heard] { heard.emplace_back("second"); });
    EXPECT_THROW(project.Get<Win>().Dispatch(), std::runtime_error);
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    EXPECT_EQ(project.subs(), (std::vector<SignalHub*>{second.get()}));

    heard.clear();
    fail = false;
    project.Get<Win>().Dispatch();
    EXPECT_EQ(heard, (std::vector<std::string>{"second"}));
}

} // namespace

// The argument forms the system instantiates.
namespace HubArgumentForms {
enum class Mood { Calm, Storm };
// Serves as the target for pointer and reference arguments; its field lets a test see whether
// handlers worked on the caller's object.
struct Item {
    int value = 0;
};

// One class for each argument form, so that the templates behind hub, signal and handler are
// instantiated with enums, numbers, strings, math types and pointers, alone or combined.
struct MoodChanged : OrvelSignals::ASignal<Mood> {};
struct Counted : OrvelSignals::ASignal<unsigned int> {};
struct Toggled : OrvelSignals::ASignal<bool> {};
struct Scored : OrvelSignals::ASignal<double> {};
struct Said : OrvelSignals::ASignal<std::string> {};
struct Stamped : OrvelSignals::ASignal<OrvelCore::Tools::DateTime> {};
struct Tinted : OrvelSignals::ASignal<Engine::Color> {};
struct Moved2 : OrvelSignals::ASignal<Engine::Vector2> {};
struct Moved3 : OrvelSignals::ASignal<Engine::Vector3> {};
struct Moved4 : OrvelSignals::ASignal<Engine::Vector4> {};
struct Chosen : OrvelSignals::ASignal<Item*> {};
struct Flagged : OrvelSignals::ASignal<Item*, bool> {};
struct Swapped : OrvelSignals::ASignal<Item*, Item*> {};
struct Ranged : OrvelSignals::ASignal<float, float> {};
struct Grouped : OrvelSignals::ASignal<Item*, Item*, Item*> {};

// Arguments passed by reference.
struct Named : OrvelSignals::ASignal<const std::string&> {};
// A non-const reference lets handlers change the caller's object, so no copy may be made on the
// way through the tree.
struct Picked : OrvelSignals::ASignal<Item&, bool> {};
struct Linked : OrvelSignals::ASignal<Item&, Item&, Item&> {};
} // namespace HubArgumentForms

namespace {

using namespace OrvelSignals;
using namespace HubArgumentForms;

// A dispatch on the project hub reaches the scene hub's subscriber with the same values.
template <typename SType, typename... Values>
void ExpectReachesTheSubHub(const Values&... values) {
    SignalHub project("Project");
    const auto scene = project.CreateSub("Scene");
    int calls = 0;
    // The generic lambda accepts whatever the signal passes, and the fold compares each argument
    // with the one sent at the same position. Pointers are compared by address.
    scene->Get<SType>().On([&calls, &values...](const auto&... got) {
        ++calls;
        EXPECT_TRUE(((got == values) && ...));
    });
    project.Get<SType>().Dispatch(values...);
    // Without this count a dispatch that never arrived would pass, since the comparison sits
    // inside the handler. The type name tells which form failed.
    EXPECT_EQ(calls, 1) << typeid(SType).name();
}

TEST(SignalHubArguments, EveryValueFormDispatchesAndTravelsTheTree) {
    Item first;
    Item second;
    Item third;
    ExpectReachesTheSubHub<MoodChanged>(Mood::Storm);
    // Larger than a 32-bit signed integer can hold, so a detour through int would be noticed.
    ExpectReachesTheSubHub<Counted>(4000000000u);
    ExpectReachesTheSubHub<Toggled>(true);
    ExpectReachesTheSubHub<Scored>(2.5);
    ExpectReachesTheSubHub<Said>(std::string("raft"));
    ExpectReachesTheSubHub<Stamped>(OrvelCore::Tools::DateTime{std::chrono::seconds{1700000000}});
    ExpectReachesTheSubHub<Tinted>(Engine::Color::red());
    ExpectReachesTheSubHub<Moved2>(Engine::Vector2{1.0f, 2.0f});
    ExpectReachesTheSubHub<Moved3>(Engine::Vector3{1.0f, 2.0f, 3.0f});
    ExpectReachesTheSubHub<Moved4>(Engine::Vector4{1.0f, 2.0f, 3.0f, 4.0f});
    ExpectReachesTheSubHub<Chosen>(&first);
    ExpectReachesTheSubHub<Flagged>(&first, true);
    ExpectReachesTheSubHub<Swapped>(&first, &second);
    ExpectReachesTheSubHub<Ranged>(0.5f, 1.5f);
    ExpectReachesTheSubHub<Grouped>(&first, &second, &third);
}

TEST(SignalHubArguments, ReferenceArgumentsReachTheSubscribersAndTravelTheTree) {
    SignalHub project("Project");
    const auto scene = project.CreateSub("Scene");

    std::vector<std::string> heard;
    scene->Get<Named>().On([&heard](const std::string& name) { heard.push_back(name); });
    // The literal becomes a temporary string that lives until Dispatch returns, long enough for
    // the scene's handler to copy it.
    project.Get<Named>().Dispatch("raft");
    EXPECT_EQ(heard, (std::vector<std::string>{"raft"}));

    Item a;
    Item b;
    Item c;
    project.Get<Picked>().On([](Item& item, bool picked) { item.value += picked ? 1 : -1; });
    scene->Get<Picked>().On([](Item& item, bool picked) { item.value += picked ? 10 : -10; });
    // The project's handler adds 1 and the scene's adds 10 to the same object. A copy made between
    // the hubs would leave it at 1.
    project.Get<Picked>().Dispatch(a, true);
    EXPECT_EQ(a.value, 11); // the very object, in both hubs

    scene->Get<Linked>().On([](Item& x, Item& y, Item& z) {
        x.value = 1;
        y.value = 2;
        z.value = 3;
    });
    project.Get<Linked>().Dispatch(a, b, c);
    // Each item has its own decimal place, so 1 + 20 + 300 comes out as 321 only if the three
    // references arrived in the right order.
    EXPECT_EQ(a.value + b.value * 10 + c.value * 100, 321);

    // The same by-reference passing, without a hub or a tree behind it.
    TheSignal<Item&> owned;
    owned.On([](Item& item) { item.value = 7; });
    owned.Dispatch(a);
    EXPECT_EQ(a.value, 7);
}

} // namespace
