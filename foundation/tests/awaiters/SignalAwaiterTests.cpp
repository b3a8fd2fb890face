/*
 * Checks that coroutines can wait for a signal and receive its arguments, and that the awaiter
 * objects also work when driven by hand. A wait subscribes to the signal once, and the dispatch
 * resumes the coroutine before it returns, so tests can look at the task straight after Dispatch.
 * The tests also cover default values as arguments, repeated waits, and awaiters destroyed before
 * anything was dispatched.
 */
#include "foundation/awaiters/ASignalsAsync.h"
#include "foundation/signals/TheSignal.h"
#include "platform/engine/tasks/Task.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace OrvelSignals;

struct Triple : ASignal<int, float, std::string> {};

TEST(SignalAwaiterTest, ResumesInsideTheDispatchAtItsPlaceInThePriorityOrder) {
    TheSignal<> signal;
    std::vector<std::string> order;
    signal.On([&] { order.push_back("first"); })->Priority(10);
    // A coroutine lambda's captures live in the lambda, so the lambda must outlive the task.
    auto wait = [&]() -> Engine::Task<> {
        order.push_back("waiting");
        co_await signal;
        order.push_back("resumed");
    };
    // The body runs up to its co_await during this call, so the wait is already subscribed before
    // the dispatch. It has the default priority and so resumes between the listeners at 10 and
    // -10.
    auto waiting = wait();
    signal.On([&] { order.push_back("last"); })->Priority(-10);
    EXPECT_FALSE(waiting.isCompleted());
    signal.Dispatch();
    EXPECT_TRUE(waiting.isCompleted());
    EXPECT_EQ(order, (std::vector<std::string>{"waiting", "first", "resumed", "last"}));
    EXPECT_EQ(signal.count(), 2); // the awaiter's one-shot subscription is gone
}

TEST(SignalAwaiterTest, AwaitingTwiceWaitsForTwoDispatches) {
    TheSignal<int> signal;
    std::vector<int> received;
    auto twice = [&]() -> Engine::Task<> {
        received.push_back(co_await ASignalsAsync::GetAwaiter(signal));
        received.push_back(co_await ASignalsAsync::GetAwaiter(signal));
    };
    auto task = twice();
    // The coroutine resumes inside this dispatch and immediately waits again. The new subscription
    // must not receive the same 7, or the task would finish one dispatch early.
    signal.Dispatch(7);
    EXPECT_EQ(received, std::vector<int>{7});
    EXPECT_FALSE(task.isCompleted());
    signal.Dispatch(8);
    EXPECT_EQ(received, (std::vector<int>{7, 8}));
    EXPECT_TRUE(task.isCompleted());
}

TEST(SignalAwaiterTest, OneArgumentAwaitResumesAlsoWithTheDefaultValue) {
    TheSignal<int> number;
    TheSignal<bool> flag;
    TheSignal<const char*> text;
    auto awaitNumber = [&]() -> Engine::Task<int> { co_return co_await number; };
    auto awaitFlag = [&]() -> Engine::Task<bool> { co_return co_await flag; };
    auto awaitText = [&]() -> Engine::Task<const char*> { co_return co_await text; };
    auto zero = awaitNumber();
    auto no = awaitFlag();
    auto none = awaitText();
    // The values dispatched here equal each type's default. A wait that took a default for
    // "nothing arrived" would never finish.
    number.Dispatch(0);
    flag.Dispatch(false);
    text.Dispatch(nullptr);
    ASSERT_TRUE(zero.isCompleted() && no.isCompleted() && none.isCompleted());
    EXPECT_EQ(zero.result(), 0);
    EXPECT_FALSE(no.result());
    EXPECT_EQ(none.result(), nullptr);
}

TEST(SignalAwaiterTest, CompletionFlagsFollowEachForm) {
    TheSignal<int> number;
    // Driven by hand here: OnCompleted makes the subscription that co_await would make in a
    // coroutine.
    SignalAwaiter<int> awaiter(number);
    EXPECT_FALSE(awaiter.IsCompleted()); // a fresh awaiter always waits
    awaiter.OnCompleted([] {});
    number.Dispatch(0);
    EXPECT_FALSE(awaiter.IsCompleted()); // the stored default reads as not completed
    SignalAwaiter<int> second(number);
    second.OnCompleted([] {});
    number.Dispatch(3);
    // 3 differs from the default 0, so this time the stored value reads as completed.
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.GetResult(), 3);

    TheSignal<> plain;
    ASignalAwaiter plainAwaiter(plain);
    plainAwaiter.OnCompleted([] {});
    EXPECT_FALSE(plainAwaiter.IsCompleted());
    plain.Dispatch();
    // With no argument there is no value to compare, so the dispatch alone sets the flag.
    EXPECT_TRUE(plainAwaiter.IsCompleted());
}

TEST(SignalAwaiterTest, TwoAndThreeArgumentAwaitsGiveAllArguments) {
    TheSignal<int, std::string> pairSignal;
    Triple triple;
    auto awaitPair = [&]() -> Engine::Task<std::pair<int, std::string>> { co_return co_await pairSignal; };
    auto awaitTriple = [&]() -> Engine::Task<std::tuple<int, float, std::string>> {
        co_return co_await ASignalsAsync::GetAwaiter(triple);
    };
    auto pairTask = awaitPair();
    auto tripleTask = awaitTriple();
    // Both arguments are defaults again, and the pair must still come through.
    pairSignal.Dispatch(0, "");
    triple.Dispatch(1, 2.5f, "three");
    ASSERT_TRUE(pairTask.isCompleted());
    EXPECT_EQ(pairTask.result(), (std::pair<int, std::string>{0, ""}));
    ASSERT_TRUE(tripleTask.isCompleted());
    EXPECT_EQ(tripleTask.result(), (std::tuple<int, float, std::string>{1, 2.5f, "three"}));
}

TEST(SignalAwaiterTest, AnAwaiterGoneBeforeTheDispatchTakesItsSubscriptionBack) {
    TheSignal<int> signal;
    int calls = 0;
    {
        SignalAwaiter<int> awaiter(signal);
        awaiter.OnCompleted([&] { ++calls; });
        EXPECT_EQ(signal.count(), 1);
    }
    // Leaving the scope destroys the awaiter, which has to unsubscribe itself. Otherwise the later
    // dispatch would call into an object that is gone.
    EXPECT_EQ(signal.count(), 0);
    signal.Dispatch(5);
    EXPECT_EQ(calls, 0);
}

} // namespace
