/*
 * Tests two sides of a dispatch: what becomes of a handle whose own handler or condition changes
 * it during the call, and how arguments of many types travel from one hub to the hub below it. The
 * first group lets code called by the dispatch alter its own subscription, then dispatches again
 * to see the effect. The second group mostly subscribes on a scene hub created from a project hub
 * and dispatches on the project hub, with the signal's type selecting the matching signal in both.
 * Each test builds its own signals and hubs, so no state passes between tests.
 */
#include "foundation/signals/SignalHub.h"
#include "foundation/signals/TheSignal.h"
#include "foundation/signals/TheValueSignals.h"
#include "foundation/tools/DateTime.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <typeinfo>
#include <vector>

namespace ReviewSignals {
enum class Mood { Calm, Storm };
struct Item {
    int value = 0;
};

// A hub is asked for a signal by its struct type, as in Get<MoodChanged>(); the template arguments
// of the base fix what Dispatch takes and what handlers receive.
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
// The references are not const, so a handler can change the caller's object.
struct Picked : OrvelSignals::ASignal<Item&, bool> {};
struct Linked : OrvelSignals::ASignal<Item&, Item&, Item&> {};
} // namespace ReviewSignals

namespace {

using namespace OrvelSignals;
using namespace ReviewSignals;

// ---- the steps a dispatch takes for a handle after its handler returned ----

TEST(SignalReviewDispatch, CountdownSetByTheHandlerDuringItsCallIsLoweredWhenItReturns) {
    TheSignal<> signal;
    int calls = 0;
    // Declared before the subscription because the handler needs the handle that On has yet to
    // return. Capturing it by reference also keeps the handler from owning its own handle.
    TheSignal<>::CallbackPtr self;
    self = signal.On([&calls, &self] {
        if (++calls == 1) {
            self->Countdown(2); // two calls left, this one included
        }
    });
    // First dispatch: the handler sets 2 and its return lowers that to 1. Second: calls becomes 2
    // and the countdown 0, which removes the handle. Third: nothing is left to call.
    signal.Dispatch();
    EXPECT_EQ(self->countdown(), 1);
    signal.Dispatch();
    signal.Dispatch();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(self->IsAddedToSignal());
}

TEST(SignalReviewDispatch, LateConditionAddedByTheHandlerIsAskedRightAfterIt) {
    TheSignal<> signal;
    int calls = 0;
    TheSignal<>::CallbackPtr self;
    self = signal.On([&calls, &self] {
        ++calls;
        self->OffWhen([] { return true; });
    });
    // A second subscriber shows that only the handle whose condition held is removed: the count
    // drops from 2 to 1.
    signal.On([] {});
    signal.Dispatch();
    EXPECT_FALSE(self->IsAddedToSignal());
    EXPECT_EQ(signal.count(), 1);
    signal.Dispatch();
    EXPECT_EQ(calls, 1);
}

TEST(SignalReviewDispatch, ConditionAddingConditionsToItsOwnHandleWhileAsked) {
    TheSignal<> signal;
    int calls = 0;
    bool adding = true;
    TheSignal<>::CallbackPtr self;
    self = signal.On([&calls] { ++calls; });
    self->When([&self, &adding] {
        if (adding) {
            // Each pass adds three conditions, 24 in all, while the dispatch is still asking this
            // one. None of them blocks a call or ends the subscription, so the handler still runs
            // in this dispatch.
            for (int index = 0; index < 8; ++index) { // enough to outgrow any storage the list had
                self->When([] { return true; }).OffWhen([] { return false; }, false).OffWhen([] {
                    return false;
                });
            }
        }
        return true;
    });
    signal.Dispatch();
    adding = false;
    // calls is 1 here, so the second dispatch passes and raises it to 2; the third finds 2 < 2
    // false. A failed When condition skips the call but leaves the handle subscribed, unlike an
    // OffWhen condition that holds.
    self->When([&calls] { return calls < 2; });
    signal.Dispatch();
    signal.Dispatch();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(self->IsAddedToSignal());
}

// ---- the argument forms the system instantiates ----

// A dispatch on the project hub reaches the scene hub's subscriber with the same values.
template <typename SType, typename... Values>
void ExpectReachesTheSubHub(const Values&... values) {
    SignalHub project("Project");
    const auto scene = project.CreateSub("Scene");
    int calls = 0;
    // Counting the calls matters as much as comparing: a handler that never ran would compare
    // nothing and report no mismatch.
    scene->Get<SType>().On([&calls, &values...](const auto&... got) {
        ++calls;
        EXPECT_TRUE(((got == values) && ...));
    });
    project.Get<SType>().Dispatch(values...);
    EXPECT_EQ(calls, 1) << typeid(SType).name();
}

TEST(SignalReviewArguments, EveryValueFormDispatchesAndTravelsTheTree) {
    Item first;
    Item second;
    Item third;
    ExpectReachesTheSubHub<MoodChanged>(Mood::Storm);
    // Lies above 2147483647, the largest 32-bit signed int, so the upper half of the unsigned
    // range is exercised too.
    ExpectReachesTheSubHub<Counted>(4000000000u);
    ExpectReachesTheSubHub<Toggled>(true);
    ExpectReachesTheSubHub<Scored>(2.5);
    // Built as a std::string so that Values is deduced as std::string; a bare literal would be
    // deduced as a char array.
    ExpectReachesTheSubHub<Said>(std::string("raft"));
    ExpectReachesTheSubHub<Stamped>(OrvelCore::Tools::DateTime{std::chrono::seconds{1700000000}});
    ExpectReachesTheSubHub<Tinted>(Engine::Color::red());
    ExpectReachesTheSubHub<Moved2>(Engine::Vector2{1.0f, 2.0f});
    ExpectReachesTheSubHub<Moved3>(Engine::Vector3{1.0f, 2.0f, 3.0f});
    ExpectReachesTheSubHub<Moved4>(Engine::Vector4{1.0f, 2.0f, 3.0f, 4.0f});
    // Pointers are compared by address, so this checks that the same Item arrives, whatever it
    // holds.
    ExpectReachesTheSubHub<Chosen>(&first);
    ExpectReachesTheSubHub<Flagged>(&first, true);
    ExpectReachesTheSubHub<Swapped>(&first, &second);
    ExpectReachesTheSubHub<Ranged>(0.5f, 1.5f);
    ExpectReachesTheSubHub<Grouped>(&first, &second, &third);
}

TEST(SignalReviewArguments, ReferenceArgumentsReachTheSubscribersAndTravelTheTree) {
    SignalHub project("Project");
    const auto scene = project.CreateSub("Scene");

    // Holds copies, since the std::string made from the literal below is a temporary that does not
    // outlive the dispatch.
    std::vector<std::string> heard;
    scene->Get<Named>().On([&heard](const std::string& name) { heard.push_back(name); });
    project.Get<Named>().Dispatch("raft");
    EXPECT_EQ(heard, (std::vector<std::string>{"raft"}));

    Item a;
    Item b;
    Item c;
    // a.value starts at 0; the project handler adds 1 and the scene handler 10. The sum is the
    // same whichever hub runs first, and a handler given a copy would leave its share out.
    project.Get<Picked>().On([](Item& item, bool picked) { item.value += picked ? 1 : -1; });
    scene->Get<Picked>().On([](Item& item, bool picked) { item.value += picked ? 10 : -10; });
    project.Get<Picked>().Dispatch(a, true);
    EXPECT_EQ(a.value, 11); // the very object, in both hubs

    // Each object gets its own digit: 1 + 2 * 10 + 3 * 100 is 321, so swapped arguments would give
    // another number.
    scene->Get<Linked>().On([](Item& x, Item& y, Item& z) {
        x.value = 1;
        y.value = 2;
        z.value = 3;
    });
    project.Get<Linked>().Dispatch(a, b, c);
    EXPECT_EQ(a.value + b.value * 10 + c.value * 100, 321);

    // The same argument form on a signal that belongs to no hub. a.value is 1 from the step above,
    // so the 7 can only come from this handler.
    TheSignal<Item&> owned;
    owned.On([](Item& item) { item.value = 7; });
    owned.Dispatch(a);
    EXPECT_EQ(a.value, 7);
}

} // namespace
