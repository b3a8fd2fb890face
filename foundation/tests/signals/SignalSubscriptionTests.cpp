/*
 * Tests how subscriptions are made, found, changed and ended on a signal. A subscription can be
 * reached in two ways: by an equal handler, meaning the same object and method, or by the handle
 * that On and Once return. Removing or looking up a handler that is not there gives null, while
 * adding or removing a handle through the signal in the wrong state throws SignalError. The handle
 * carries priority, countdown and conditions, keeps them while it is off the list, and can still
 * be called after its signal is gone.
 */
#include "foundation/signals/TheSignal.h"
#include "foundation/signals/TheValueSignals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace OrvelSignals;

// Keeps the values in call order, so one comparison checks both how often and in what order
// handlers ran.
struct Listener {
    void OnValue(int value) { received.push_back(value); }
    void OnOther(int value) { received.push_back(-value); }
    std::vector<int> received;
};

TEST(SignalSubscription, SameHandlerTwiceGetsTwoHandlesAndOffRemovesBoth) {
    TheSignalInt signal;
    Listener listener;
    const auto first = signal.On({&listener, &Listener::OnValue});
    const auto second = signal.On({&listener, &Listener::OnValue});
    EXPECT_NE(first, second);
    signal.Dispatch(1);
    EXPECT_EQ(listener.received, (std::vector<int>{1, 1}));

    // Off by handler removes both equal subscriptions but returns just the first handle, so the
    // second has to be checked on its own.
    EXPECT_EQ(signal.Off({&listener, &Listener::OnValue}), first);
    EXPECT_EQ(signal.count(), 0);
    EXPECT_FALSE(first->IsAddedToSignal());
    EXPECT_FALSE(second->IsAddedToSignal());
}

TEST(SignalSubscription, SingleReturnsTheExistingHandleUnchanged) {
    TheSignalInt signal;
    Listener listener;
    const auto first = signal.On({&listener, &Listener::OnValue});
    first->Priority(5);
    // The trailing true makes the call return the equal subscription already there and apply
    // nothing to it: even Once leaves the countdown at -1, the value a handle from On has, instead
    // of setting 1.
    EXPECT_EQ(signal.On({&listener, &Listener::OnValue}, true), first);
    EXPECT_EQ(signal.Once({&listener, &Listener::OnValue}, true), first);
    EXPECT_EQ(first->countdown(), -1);
    EXPECT_EQ(first->priority(), 5);
    EXPECT_EQ(signal.count(), 1);
    // Same object but another method: the handlers are not equal, so a new handle is made.
    EXPECT_NE(signal.On({&listener, &Listener::OnOther}, true), first);
    EXPECT_EQ(signal.count(), 2);
}

TEST(SignalSubscription, IsOnFormsSubscribeOrRemove) {
    TheSignalInt signal;
    Listener listener;
    const auto on = signal.On(true, {&listener, &Listener::OnValue});
    EXPECT_TRUE(signal.Has({&listener, &Listener::OnValue}));
    // With false the call removes the handler and returns the handle it took off the list.
    EXPECT_EQ(signal.On(false, {&listener, &Listener::OnValue}), on);
    EXPECT_EQ(signal.count(), 0);

    const auto once = signal.Once(true, {&listener, &Listener::OnValue}, true);
    EXPECT_EQ(once->countdown(), 1);
    EXPECT_EQ(signal.Once(true, {&listener, &Listener::OnValue}, true), once);
    EXPECT_EQ(signal.Once(false, {&listener, &Listener::OnValue}), once);
    // The line above already removed the handler, so there is nothing to take off and the result
    // is null. The trailing true does not turn this into a subscription.
    EXPECT_EQ(signal.On(false, {&listener, &Listener::OnValue}, true), nullptr);
}

TEST(SignalSubscription, HasAndGetFindEqualHandlersOnly) {
    TheSignalInt signal;
    Listener listener;
    Listener other;
    EXPECT_EQ(signal.Get({&listener, &Listener::OnValue}), nullptr);
    const auto callback = signal.On({&listener, &Listener::OnValue});
    EXPECT_EQ(signal.Get({&listener, &Listener::OnValue}), callback);
    EXPECT_TRUE(signal.Has(callback));
    EXPECT_FALSE(signal.Has({&other, &Listener::OnValue}));
    // An unknown handler is answered with null, whereas Off with a handle that is not subscribed
    // throws.
    EXPECT_EQ(signal.Off({&other, &Listener::OnValue}), nullptr);
    EXPECT_EQ(signal.count(), 1);
}

TEST(SignalSubscription, SubscribingASubscribedHandleThrows) {
    TheSignal<> signal;
    const auto callback = signal.On([] {});
    EXPECT_THROW(
        {
            try {
                signal.On(callback);
            } catch (const SignalError& error) {
                // The message is checked here and the error rethrown, because EXPECT_THROW looks
                // at the type and gives no access to the exception.
                EXPECT_STREQ(error.what(), "Signal already contains this callback.");
                throw;
            }
        },
        SignalError);
    // The handle's own On obeys the same rule. Neither failed attempt adds an entry, so the count
    // stays 1.
    EXPECT_THROW(callback->On(), SignalError);
    EXPECT_EQ(signal.count(), 1);
}

TEST(SignalSubscription, RemovingARemovedHandleThrowsButItsOwnOffDoesNot) {
    TheSignal<> signal;
    const auto callback = signal.On([] {});
    signal.Off(callback);
    EXPECT_THROW(
        {
            try {
                signal.Off(callback);
            } catch (const SignalError& error) {
                EXPECT_STREQ(error.what(), "Signal does not contain this callback.");
                throw;
            }
        },
        SignalError);
    // Code that holds only the handle can therefore end a subscription without asking
    // IsAddedToSignal first.
    EXPECT_NO_THROW(callback->Off());
}

TEST(SignalSubscription, AHandleOfAnotherSignalIsRejected) {
    TheSignal<> first;
    TheSignal<> second;
    const auto callback = first.On([] {});
    // Removed first, so that second rejects the handle for belonging to another signal and not for
    // being subscribed. A handle stays tied to the signal that made it, even while it is off the
    // list.
    first.Off(callback);
    EXPECT_THROW(second.On(callback), SignalError);
    EXPECT_THROW(second.Off(callback), SignalError);
    // Has only asks, so a foreign handle gives false instead of an exception.
    EXPECT_FALSE(second.Has(callback));
}

TEST(SignalSubscription, RemovedHandleKeepsItsStateAndCanBeSubscribedAgain) {
    TheSignalInt signal;
    Listener listener;
    bool allowed = false;
    const auto callback = signal.On({&listener, &Listener::OnValue});
    callback->Priority(7).Countdown(2).When([&allowed] { return allowed; });
    callback->Off();
    EXPECT_EQ(callback->priority(), 7);
    EXPECT_EQ(callback->countdown(), 2);

    // Joins at the default priority 0 before callback comes back, so callback can run first only
    // because of its kept priority 7.
    signal.On([&listener](int) { listener.received.push_back(0); });
    callback->On();
    // The condition is false, so only the lambda records its 0, and the skipped call leaves the
    // countdown at 2.
    signal.Dispatch(5);
    EXPECT_EQ(listener.received, (std::vector<int>{0})); // condition kept
    allowed = true;
    // Now both run and append 6, then 0; the completed call lowers the countdown from 2 to 1.
    signal.Dispatch(6);
    EXPECT_EQ(listener.received, (std::vector<int>{0, 6, 0})); // priority kept: runs first
    EXPECT_EQ(callback->countdown(), 1);

    callback->Off();
    callback->Once();
    EXPECT_EQ(callback->countdown(), 1);
}

TEST(SignalSubscription, SpentOnceHandleAddedAgainWithOnIsNeverCalledAndDropped) {
    TheSignal<> signal;
    int calls = 0;
    const auto callback = signal.Once([&calls] { ++calls; });
    signal.Dispatch();
    EXPECT_EQ(callback->countdown(), 0);
    EXPECT_FALSE(callback->IsAddedToSignal());

    // On leaves the spent countdown at 0. The handle sits on the list until the next dispatch,
    // which drops it without calling the handler.
    callback->On();
    EXPECT_TRUE(callback->IsAddedToSignal());
    signal.Dispatch();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(callback->IsAddedToSignal());

    // Once sets the countdown back to 1, which is what lets the handler run a second time.
    signal.Once(callback);
    signal.Dispatch();
    EXPECT_EQ(calls, 2);
}

// A priority change acts like a stable sort of the current list: the handle moves past those it
// now outranks or falls below, and keeps its place relative to those it now equals.
TEST(SignalSubscription, PriorityChangeKeepsListPositionAmongItsNewEquals) {
    TheSignal<> signal;
    std::vector<std::string> order;
    // Each handler copies its name but refers to the shared order, which is cleared between the
    // steps.
    auto record = [&order](std::string name) { return [&order, name] { order.push_back(name); }; };
    signal.On(record("a"))->Priority(10);
    const auto b = signal.On(record("b"));
    signal.On(record("c"))->Priority(10);
    signal.On(record("d"));
    // List: a(10) c(10) b(0) d(0). b is raised to 10 from behind c: it lands after c.
    b->Priority(10);
    signal.Dispatch();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "b", "d"}));

    // Lowered to 0 from in front of d: it lands before d.
    order.clear();
    b->Priority(0);
    // The order reads as before, although b now ranks with d instead of with a and c.
    signal.Dispatch();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "b", "d"}));

    // Dropped below everyone.
    order.clear();
    b->Priority(-1);
    signal.Dispatch();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "d", "b"}));
}

TEST(SignalSubscription, HandlesOutliveTheirSignal) {
    std::shared_ptr<TheSignal<>::Callback> removed;
    std::shared_ptr<TheSignal<>::Callback> subscribed;
    {
        // The inner scope ends the signal while both handles live on, one already removed and one
        // still subscribed.
        TheSignal<> signal;
        removed = signal.On([] {});
        removed->Off();
        subscribed = signal.On([] {});
    }
    EXPECT_FALSE(subscribed->IsAddedToSignal());
    // There is no signal left to join, so On has no effect and does not throw; the last check
    // confirms that the handle is still not added.
    EXPECT_NO_THROW(removed->On());
    EXPECT_NO_THROW(subscribed->Off());
    EXPECT_NO_THROW(subscribed->Priority(3).Countdown(0));
    EXPECT_FALSE(removed->IsAddedToSignal());
}

TEST(SignalSubscription, ValueSignalsCarryTheirValue) {
    TheSignalString text;
    std::string got;
    // The handler copies the value it gets by reference, since the check comes after the dispatch
    // has ended.
    text.On([&got](const std::string& value) { got = value; });
    text.Dispatch("hello");
    EXPECT_EQ(got, "hello");

    TheSignalColor color;
    Engine::Color gotColor;
    color.On([&gotColor](const Engine::Color& value) { gotColor = value; });
    color.Dispatch(Engine::Color::red());
    EXPECT_EQ(gotColor, Engine::Color::red());

    // A signal can carry several arguments; both reach the handler in one call, and 1.5 + 2.0
    // gives 3.5.
    TheSignal<float, float> pair;
    float sum = 0;
    pair.On([&sum](float a, float b) { sum = a + b; });
    pair.Dispatch(1.5f, 2.0f);
    EXPECT_FLOAT_EQ(sum, 3.5f);
}

} // namespace
