/*
 * Exercises one signal without a hub: which handlers a dispatch calls, in what order, and what
 * becomes of a subscription afterwards. The fixture's handlers append their name to a shared list,
 * so most tests compare that list with the expected call order. Many handlers change the signal
 * while it is dispatching, by subscribing, unsubscribing, dispatching again or throwing, and the
 * expectations fix what the running dispatch may still call. The lifetime tests hold the signal in
 * a unique_ptr that a handler or condition resets in the middle of a dispatch.
 */
#include "foundation/signals/TheSignal.h"
#include "foundation/signals/TheValueSignals.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace OrvelSignals;

// Records the names of the handlers in the order they ran.
class SignalDispatch : public ::testing::Test {
protected:
    // The name is moved into the closure, so each handler owns its text, while the list is reached
    // through the fixture pointer. Subscribing the result records nothing until it is called.
    Handler<> Record(std::string name) {
        return [this, name = std::move(name)] { order.push_back(name); };
    }
    TheSignal<> signal;
    std::vector<std::string> order;
};

// Higher numbers run earlier. The two handlers without a priority land between 100 and -5, in the
// order they were added, which shows that the default is 0 and that sorting is stable.
TEST_F(SignalDispatch, HighestPriorityFirstEqualPrioritiesInSubscriptionOrder) {
    signal.On(Record("first 0"));
    signal.On(Record("100"))->Priority(100);
    signal.On(Record("second 0"));
    signal.On(Record("-5"))->Priority(-5);
    signal.Dispatch();
    EXPECT_EQ(order, (std::vector<std::string>{"100", "first 0", "second 0", "-5"}));
}

// Once amounts to a countdown of 1: the first dispatch uses it up and removes the handle before
// Dispatch returns, so the count is already 1 and the second dispatch adds just "always".
TEST_F(SignalDispatch, OnceRunsOnlyOnTheFirstDispatch) {
    const auto once = signal.Once(Record("once"));
    signal.On(Record("always"));
    signal.Dispatch();
    EXPECT_EQ(signal.count(), 1);
    EXPECT_FALSE(once->IsAddedToSignal());
    signal.Dispatch();
    EXPECT_EQ(order, (std::vector<std::string>{"once", "always", "always"}));
}

// Each case gets a fresh signal and five dispatches. A countdown of 3 yields 3 calls and then
// removal, 0 yields no call and still removal, and -1 means no limit, so all 5 dispatches call the
// handler and it stays subscribed.
TEST_F(SignalDispatch, CountdownGivesExactlyThatManyCalls) {
    struct Case {
        int countdown;
        int expectedCalls;
        bool subscribedAfterwards;
    };
    for (const Case& test : {Case{3, 3, false}, Case{0, 0, false}, Case{1, 1, false}, Case{-1, 5, true}}) {
        TheSignal<> counted;
        int calls = 0;
        const auto callback = counted.On([&calls] { ++calls; });
        callback->Countdown(test.countdown);
        for (int dispatch = 0; dispatch < 5; ++dispatch) {
            counted.Dispatch();
        }
        EXPECT_EQ(calls, test.expectedCalls) << "countdown " << test.countdown;
        EXPECT_EQ(callback->IsAddedToSignal(), test.subscribedAfterwards) << "countdown " << test.countdown;
    }
}

// Setting the countdown to 0 does not unsubscribe at once: the handle still counts until the next
// dispatch, which skips its handler and takes it out.
TEST_F(SignalDispatch, CountdownZeroIsGoneAfterTheNextDispatch) {
    const auto callback = signal.On(Record("cancelled"));
    callback->Countdown(0);
    EXPECT_EQ(signal.count(), 1);
    signal.Dispatch();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(signal.count(), 0);
}

// A call refused by a condition is not charged to the countdown. The Once handler therefore still
// has its 1 after the first dispatch and spends it in the second, when the condition lets it
// through.
TEST_F(SignalDispatch, FalseWhenSkipsTheHandlerAndKeepsItsCountdown) {
    bool open = false;
    const auto callback = signal.Once(Record("guarded"));
    callback->When([&open] { return open; });
    signal.Dispatch();
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(callback->IsAddedToSignal());
    EXPECT_EQ(callback->countdown(), 1);
    open = true;
    signal.Dispatch();
    EXPECT_EQ(order, (std::vector<std::string>{"guarded"}));
    EXPECT_FALSE(callback->IsAddedToSignal());
}

// Calls to When add up instead of replacing each other. With true and false the first dispatch
// skips the handler; once both are true the second one calls it.
TEST_F(SignalDispatch, EveryWhenConditionMustHold) {
    bool first = true;
    bool second = false;
    signal.On(Record("guarded"))->When([&first] { return first; }).When([&second] { return second; });
    signal.Dispatch();
    second = true;
    signal.Dispatch();
    EXPECT_EQ(order, (std::vector<std::string>{"guarded"}));
}

TEST_F(SignalDispatch, EarlyOffWhenRemovesBeforeTheCallLateOneAfter) {
    const auto early = signal.On(Record("early"));
    // Passing false has the condition asked before the handler, so this one is removed without
    // ever running. The default, used for the late handle below, asks after the call, which lets
    // it run once.
    early->OffWhen([] { return true; }, false);
    const auto late = signal.On(Record("late"));
    late->OffWhen([] { return true; });
    signal.Dispatch();
    EXPECT_EQ(order, (std::vector<std::string>{"late"}));
    EXPECT_FALSE(early->IsAddedToSignal());
    EXPECT_FALSE(late->IsAddedToSignal());
}

// When refuses each call here, yet the removal conditions are still evaluated. True and false
// together keep the handle after the first dispatch; true and true remove it in the second, with
// the handler never having run.
TEST_F(SignalDispatch, LateOffWhenNeedsAllItsConditionsAndIsAskedEvenWhenSkipped) {
    bool first = true;
    bool second = false;
    const auto callback = signal.On(Record("h"));
    callback->When([] { return false; }).OffWhen([&first] { return first; }).OffWhen([&second] {
        return second;
    });
    signal.Dispatch();
    EXPECT_TRUE(callback->IsAddedToSignal());
    second = true;
    signal.Dispatch();
    EXPECT_FALSE(callback->IsAddedToSignal());
    EXPECT_TRUE(order.empty());
}

// The steps a dispatch takes for a handle after its handler returned.
TEST_F(SignalDispatch, CountdownSetByTheHandlerDuringItsCallIsLoweredWhenItReturns) {
    int calls = 0;
    TheSignal<>::CallbackPtr self;
    // The closure captures self by reference because the handle exists only after On returns. It
    // must be assigned before the first dispatch.
    self = signal.On([&calls, &self] {
        if (++calls == 1) {
            self->Countdown(2); // two calls left, this one included
        }
    });
    signal.Dispatch();
    // The handler set 2 during its first call, and lowering on return leaves 1. The second
    // dispatch spends that and removes the handle, so the third calls nothing and the total stays
    // at 2.
    EXPECT_EQ(self->countdown(), 1);
    signal.Dispatch();
    signal.Dispatch();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(self->IsAddedToSignal());
}

TEST_F(SignalDispatch, LateConditionAddedByTheHandlerIsAskedRightAfterIt) {
    int calls = 0;
    TheSignal<>::CallbackPtr self;
    self = signal.On([&calls, &self] {
        ++calls;
        self->OffWhen([] { return true; });
    });
    // An unrelated handler that stays behind, so the count of 1 below shows that just the handle
    // with the new condition was removed.
    signal.On([] {});
    signal.Dispatch();
    EXPECT_FALSE(self->IsAddedToSignal());
    EXPECT_EQ(signal.count(), 1);
    signal.Dispatch();
    EXPECT_EQ(calls, 1);
}

// The condition list grows while one of its own entries is being evaluated, so the dispatch must
// not rely on references into storage that a growing list may have moved.
TEST_F(SignalDispatch, ConditionAddingConditionsToItsOwnHandleWhileAsked) {
    int calls = 0;
    bool adding = true;
    TheSignal<>::CallbackPtr self;
    self = signal.On([&calls] { ++calls; });
    self->When([&self, &adding] {
        if (adding) {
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
    // The first dispatch made one call. This condition admits a second at calls == 1 and refuses
    // the third at calls == 2, and since the added removal conditions return false, the handle
    // stays subscribed.
    self->When([&calls] { return calls < 2; });
    signal.Dispatch();
    signal.Dispatch();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(self->IsAddedToSignal());
}

// A subscription made by a running handler waits for the next dispatch, even with a higher
// priority. In the second dispatch "added" comes first because of its 100, and the adder then
// subscribes yet another one that is not heard in this test.
TEST_F(SignalDispatch, HandleAddedDuringADispatchRunsFromTheNextOne) {
    signal.On([this] {
        order.emplace_back("adder");
        signal.On(Record("added"))->Priority(100);
    });
    signal.Dispatch();
    EXPECT_EQ(order, (std::vector<std::string>{"adder"}));
    order.clear();
    signal.Dispatch();
    EXPECT_EQ(order, (std::vector<std::string>{"added", "adder"}));
}

// A handle that has not had its turn can be switched off by an earlier handler of the same
// dispatch. The pointer is captured by reference as it is filled in after the remover is
// subscribed.
TEST_F(SignalDispatch, HandleRemovedBeforeItsTurnIsSkipped) {
    std::shared_ptr<TheSignal<>::Callback> later;
    signal.On([this, &later] {
        order.emplace_back("remover");
        later->Off();
    });
    later = signal.On(Record("later"));
    signal.Dispatch();
    EXPECT_EQ(order, (std::vector<std::string>{"remover"}));
    EXPECT_EQ(signal.count(), 1);
}

// Once a handler subscribed, the running dispatch walks the list as it was while the signal changes
// a copy: later changes to handles the dispatch has not reached yet must still reach it.
TEST_F(SignalDispatch, ChangesAfterTheListWasCopiedReachTheRunningDispatch) {
    TheSignal<>::CallbackPtr removed;
    TheSignal<>::CallbackPtr cancelled;
    TheSignal<>::CallbackPtr guarded;
    TheSignal<>::CallbackPtr lowered;
    bool changed = false;
    signal.On([&] {
        order.emplace_back("changer");
        // The exchange returns the former value, so the changes happen in the first dispatch alone
        // and the second one shows their lasting effect.
        if (!std::exchange(changed, true)) {
            // Subscribing has to come before the other changes: it is what makes the signal part
            // from the list being walked, which is the situation under test.
            signal.On(Record("added"));
            removed->Off();
            cancelled->Countdown(0);
            guarded->When([] { return false; });
            lowered->Priority(-10); // moved in the copy; this dispatch keeps its order
        }
    });
    removed = signal.On(Record("removed"));
    lowered = signal.On(Record("lowered"));
    cancelled = signal.On(Record("cancelled"));
    guarded = signal.On(Record("guarded"));
    signal.On(Record("last"));
    signal.Dispatch();
    EXPECT_EQ(order, (std::vector<std::string>{"changer", "lowered", "last"}));
    order.clear();
    signal.Dispatch();
    // By now "removed" and "cancelled" are gone, "guarded" is still subscribed but refused by its
    // condition, and "lowered" has moved behind "added" because -10 is below the default of 0.
    EXPECT_EQ(order, (std::vector<std::string>{"changer", "last", "added", "lowered"}));
}

TEST_F(SignalDispatch, RemovalInANestedDispatchReachesEveryRunningDispatch) {
    TheSignal<>::CallbackPtr target;
    int depth = 0;
    signal.On([&] {
        order.push_back("outer " + std::to_string(depth));
        if (depth++ == 0) {
            signal.On(Record("added")); // the outer dispatch now walks a former list
            signal.Dispatch();
        } else {
            target->Off(); // the inner dispatch walks the signal's list, the outer the former one
        }
    });
    signal.On(Record("middle"));
    target = signal.On(Record("target"));
    signal.Dispatch();
    // The inner dispatch gives "outer 1", "middle" and "added", passing over the target that was
    // just removed. The outer one then resumes with "middle" and must skip the target too,
    // although it walks a different list. Three handles remain: the lambda, "middle" and "added".
    EXPECT_EQ(order, (std::vector<std::string>{"outer 0", "outer 1", "middle", "added", "middle"}));
    EXPECT_EQ(signal.count(), 3);
}

TEST_F(SignalDispatch, HandlerRemovingItselfByHandlerKeepsRunningSafely) {
    // The only owner of the lambda is the subscription it removes.
    signal.On([this, name = std::string("self remover")] {
        signal.OffAll();
        order.push_back(name); // the closure must still be alive here
    });
    signal.On(Record("never"));
    signal.Dispatch();
    EXPECT_EQ(order, (std::vector<std::string>{"self remover"}));
    EXPECT_EQ(signal.count(), 0);
}

TEST_F(SignalDispatch, NestedDispatchRunsAllCurrentSubscribersThenOuterContinues) {
    int depth = 0;
    signal.On([this, &depth] {
        order.emplace_back("outer " + std::to_string(depth));
        if (depth++ == 0) {
            signal.On(Record("added"));
            signal.Dispatch();
        }
    });
    signal.On(Record("second"));
    signal.Dispatch();
    // The nested dispatch starts from the current list, so it includes "added". The outer one
    // keeps the list it started with and finishes with "second" alone.
    EXPECT_EQ(order, (std::vector<std::string>{"outer 0", "outer 1", "second", "added", "second"}));
}

// A countdown is lowered after the handler returns, so the nested dispatch still finds 1 and calls
// the handler again. The counter check stops the recursion at the second call.
TEST_F(SignalDispatch, NestedDispatchFromAOnceHandlerCallsItAgain) {
    int calls = 0;
    signal.Once([this, &calls] {
        if (++calls == 1) {
            signal.Dispatch();
        }
    });
    signal.Dispatch();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(signal.count(), 0);
}

TEST_F(SignalDispatch, HandlerExceptionReachesTheCallerAndLeavesTheListConsistent) {
    const auto once = signal.Once(Record("once"));
    const auto failing = signal.On([] { throw std::runtime_error("handler failed"); });
    const auto after = signal.On(Record("after"));
    // The exception ends the dispatch at the failing handler, so "after" is not reached.
    EXPECT_THROW(signal.Dispatch(), std::runtime_error);
    EXPECT_EQ(order, (std::vector<std::string>{"once"}));
    // The spent handle stays until a dispatch completes its clean-up.
    EXPECT_EQ(signal.count(), 3);
    EXPECT_EQ(once->countdown(), 0);

    failing->Off();
    // The spent handle is still in the list but its countdown of 0 keeps it from running again.
    // This dispatch completes, so it also clears that handle out and leaves just "after".
    signal.Dispatch();
    EXPECT_EQ(order, (std::vector<std::string>{"once", "after"}));
    EXPECT_EQ(signal.count(), 1);
    EXPECT_TRUE(after->IsAddedToSignal());
}

// The inner dispatch records "a" and "b", and "b" throws as the third entry. The exception is
// caught inside the first handler, so the outer dispatch goes on to its own "b", which is the
// fourth entry and does not throw. The last dispatch then runs as usual, with no trace of the
// failure.
TEST_F(SignalDispatch, HandlerThrowingInsideANestedDispatch) {
    bool fail = false;
    signal.On([this, &fail] {
        order.emplace_back("a");
        if (!fail) {
            fail = true;
            EXPECT_THROW(signal.Dispatch(), std::logic_error);
        }
    });
    signal.On([this, &fail] {
        order.emplace_back("b");
        if (fail && order.size() == 3) {
            throw std::logic_error("nested");
        }
    });
    signal.Dispatch();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "a", "b", "b"}));
    order.clear();
    signal.Dispatch();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
}

TEST(SignalLifetime, HandlerMayDestroyTheSignalItIsCalledBy) {
    auto owned = std::make_unique<TheSignalInt>();
    std::vector<int> calls;
    owned->On([&owned, &calls, marker = std::make_shared<int>(7)](int value) {
        owned.reset();
        calls.push_back(value * *marker); // the closure outlives the signal until the handler returns
    });
    owned->On([&calls](int value) { calls.push_back(-value); });
    owned->Dispatch(2);
    EXPECT_EQ(owned, nullptr);
    // 2 * 7 gives 14. The second handler would have added -2, but destroying the signal ends the
    // dispatch before its turn.
    EXPECT_EQ(calls, (std::vector<int>{14}));
}

TEST(SignalLifetime, NestedDispatchDestroyingTheSignalAfterItChanged) {
    auto owned = std::make_unique<TheSignal<>>();
    std::vector<std::string> calls;
    owned->On([&owned, &calls] {
        // The count tells the two runs apart: 2 subscribers in the outer dispatch, 3 in the nested
        // one after the destroyer was added.
        calls.emplace_back(owned->count() == 2 ? "first" : "again");
        if (calls.size() == 1) {
            owned->On([&owned, &calls] {
                calls.emplace_back("destroyer");
                owned.reset();
            });
            owned->Dispatch();
        }
    });
    owned->On([&calls] { calls.emplace_back("never"); });
    owned->Dispatch();
    EXPECT_EQ(owned, nullptr);
    // The single "never" comes from the nested dispatch, which reaches it before the destroyer.
    // The outer dispatch had it next in line but must stop, because the signal no longer exists
    // when control returns to it.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "again", "never", "destroyer"}));
}

TEST(SignalLifetime, ConditionMayDestroyTheSignal) {
    auto owned = std::make_unique<TheSignal<>>();
    int calls = 0;
    // Returning true would allow the call, but the signal is gone by then, so the handler must not
    // run.
    owned->On([&calls] { ++calls; })->When([&owned] {
        owned.reset();
        return true;
    });
    owned->Dispatch();
    EXPECT_EQ(calls, 0);
}

// The inner call destroys the signal while two dispatches are on the stack, and both have to
// unwind without touching it.
TEST(SignalLifetime, NestedDispatchDestroyingTheSignal) {
    auto owned = std::make_unique<TheSignal<>>();
    int calls = 0;
    owned->On([&owned, &calls] {
        if (++calls == 1) {
            owned->Dispatch();
        } else {
            owned.reset();
        }
    });
    owned->Dispatch();
    EXPECT_EQ(calls, 2);
}

// What the signal left is freed once, by the outermost dispatch, whether the handler that ended it
// returns or throws, and at whatever depth it ran.
TEST(SignalLifetime, HandlerThrowingAfterItDestroyedTheSignal) {
    for (const bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "in a nested dispatch" : "in the outermost dispatch");
        auto owned = std::make_unique<TheSignal<>>();
        const auto marker = std::make_shared<int>(0);
        const std::weak_ptr<int> watched = marker;
        int calls = 0;
        owned->On([&owned, &calls, nested, marker] {
            // In the nested case the first call just dispatches again and the second one destroys
            // and throws, so the exception passes through two dispatches. The short circuit leaves
            // the counter untouched in the other case.
            if (nested && ++calls == 1) {
                owned->Dispatch();
                return;
            }
            owned.reset();
            throw std::runtime_error("after the end");
        });
        EXPECT_THROW(owned->Dispatch(), std::runtime_error);
        EXPECT_EQ(owned, nullptr);
        EXPECT_FALSE(watched.expired()); // the test's own reference
    }
}

} // namespace
