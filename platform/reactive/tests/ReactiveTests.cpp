/*
 * Exercises the subscription types by recording what handlers hear and comparing it with an exact
 * list or count. The first tests push values through subjects and properties by hand. The later
 * ones step an engine world, because frame subscriptions attach to whichever world is current when
 * they are made. Many tests drop the returned handle on purpose, since that leaves the
 * subscription running.
 */
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/reactive/FrameStreams.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ScopedSubscription.h"
#include "platform/reactive/Subject.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(ReactiveSubject, DeliversToSubscribersInOrderUntilDisposed) {
    Reactive::Subject<int, std::string> subject;
    std::vector<std::string> heard;
    auto first =
        subject.Subscribe([&](int n, const std::string& s) { heard.push_back("a" + std::to_string(n) + s); });
    // The handle is dropped, yet this handler still hears both values.
    subject.Subscribe([&](int n, const std::string& s) { heard.push_back("b" + std::to_string(n) + s); });
    subject.OnNext(1, "x");
    first.Dispose();
    subject.OnNext(2, "y");
    EXPECT_EQ(heard, (std::vector<std::string>{"a1x", "b1x", "b2y"}));
    EXPECT_EQ(subject.observerCount(), 1u);
    EXPECT_TRUE(first.disposed());
}

// In the first delivery `self` ends itself and `second`, which is then skipped, and adds `late`,
// which lies past the count taken at the start. The second delivery therefore reaches only `late`.
TEST(ReactiveSubject, HandlersMaySubscribeAndDisposeWhileDelivering) {
    Reactive::Subject<> subject;
    std::vector<std::string> heard;
    // Both handles are declared ahead of the handlers so that the first lambda can capture them by
    // reference; they are filled in before anything is delivered.
    Reactive::Subscription second;
    Reactive::Subscription self;
    self = subject.Subscribe([&] {
        heard.push_back("self");
        self.Dispose();
        second.Dispose();
        subject.Subscribe([&] { heard.push_back("late"); });
    });
    second = subject.Subscribe([&] { heard.push_back("second"); });
    subject.OnNext();
    subject.OnNext();
    EXPECT_EQ(heard, (std::vector<std::string>{"self", "late"}));
}

// The subject owns the state and the handle only refers to it weakly, so after the inner block the
// handle finds nothing and reports disposed.
TEST(ReactiveSubject, SubscriptionsEndWithTheSubject) {
    Reactive::Subscription subscription;
    {
        Reactive::Subject<int> subject;
        subscription = subject.Subscribe([](int) {});
        EXPECT_FALSE(subscription.disposed());
    }
    EXPECT_TRUE(subscription.disposed());
    subscription.Dispose(); // harmless
}

// Value 1 reaches both handlers, giving 1 and 10. Leaving the block ends `scoped`, so 2 gives only
// 20. Replacing `kept` ends the handler that multiplies by 10, so 3 gives only 300.
TEST(ReactiveScopedSubscription, EndsTheSubscriptionWhenItEndsOrIsReplaced) {
    Reactive::Subject<int> subject;
    std::vector<int> heard;
    Reactive::ScopedSubscription kept;
    {
        Reactive::ScopedSubscription scoped = subject.Subscribe([&](int n) { heard.push_back(n); });
        kept = subject.Subscribe([&](int n) { heard.push_back(10 * n); });
        subject.OnNext(1);
        Reactive::ScopedSubscription moved = std::move(kept);
        // Moving out leaves `moved` with an empty handle, so its destruction at the end of the
        // block doesn't end the subscription now back in `kept`.
        kept = std::move(moved); // handed back: still one subscription
    }
    subject.OnNext(2);
    kept = subject.Subscribe([&](int n) { heard.push_back(100 * n); }); // the one it held ends
    subject.OnNext(3);
    EXPECT_EQ(heard, (std::vector<int>{1, 10, 20, 300}));
    EXPECT_EQ(subject.observerCount(), 1u);
}

// `heard` gets 2 on subscribing, nothing from setting 2 again, 3 from the change and 3 from the
// forced call. `changes` misses only the first.
TEST(ReactiveProperty, SubscribersHearTheCurrentValueThenChangesOnly) {
    Reactive::ReactiveProperty<int> step(2);
    std::vector<int> heard;
    std::vector<int> changes;
    step.Subscribe([&](int v) { heard.push_back(v); });
    step.SubscribeToChanges([&](int v) { changes.push_back(v); });
    step.SetValue(2);
    step.SetValue(3);
    step.SetValueAndForceNotify(3);
    EXPECT_EQ(step.value(), 3);
    EXPECT_EQ(heard, (std::vector<int>{2, 3, 3}));
    EXPECT_EQ(changes, (std::vector<int>{3, 3}));
}

TEST(ReactiveDisposables, DisposeTogetherAndWhenTheyEnd) {
    Reactive::Subject<int> subject;
    int calls = 0;
    {
        Reactive::Disposables group;
        // No handle is kept here, so the group alone ends these two subscriptions when it goes out
        // of scope.
        subject.Subscribe([&](int) { ++calls; }).AddTo(group);
        subject.Subscribe([&](int) { ++calls; }).AddTo(group);
        subject.OnNext(0);
    }
    subject.OnNext(0);
    // Both calls come from the value sent while the group was alive.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(subject.observerCount(), 0u);
}

class ReactiveFrames : public ::testing::Test {
protected:
    // Built before each test body, so the frame subscriptions made there find a current world.
    Engine::World world;
};

TEST_F(ReactiveFrames, EveryUpdateRunsEachFrameUntilDisposed) {
    int frames = 0;
    auto subscription = Reactive::EveryUpdate([&] { ++frames; });
    world.Step(0.1f);
    world.Step(0.1f);
    subscription.Dispose();
    world.Step(0.1f);
    EXPECT_EQ(frames, 2);
}

TEST_F(ReactiveFrames, EveryFixedUpdateRunsEachPhysicsStep) {
    int steps = 0;
    int frames = 0;
    Reactive::EveryFixedUpdate([&] { ++steps; });
    Reactive::EveryUpdate([&] { ++frames; });
    world.Step(0.1f); // five steps of 0.02 s
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(frames, 1);
}

// `frames` reaches 2 because Destroy takes effect at the end of the following frame, whose Update
// still runs; the third step adds nothing. The inactive owner checks that a subscription ends with
// its object even when that object is not active at the time.
TEST_F(ReactiveFrames, SubscriptionsAddedToAnObjectEndWithIt) {
    auto* object = Engine::SceneObject::Create("Owner");
    auto* inactive = Engine::SceneObject::Create("Sleeping");
    inactive->SetActive(false);
    int frames = 0;
    int values = 0;
    Reactive::Subject<int> subject;
    auto perFrame = Reactive::EveryUpdate([&] { ++frames; }).AddTo(*object);
    auto onValue = subject.Subscribe([&](int) { ++values; }).AddTo(*inactive);
    world.Step(0.1f);
    Engine::Destroy(object);
    Engine::Destroy(inactive);
    world.Step(0.1f); // the objects go at the end of this frame
    world.Step(0.1f);
    // Sent after `inactive` is gone, so `values` stays 0.
    subject.OnNext(1);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(values, 0);
    EXPECT_TRUE(perFrame.disposed());
    EXPECT_TRUE(onValue.disposed());
}

TEST_F(ReactiveFrames, AddingToAComponentUsesItsObject) {
    auto* object = Engine::SceneObject::Create("Owner");
    auto* component = object->AddComponent<Engine::Behaviour>();
    Reactive::Subject<> subject;
    int calls = 0;
    subject.Subscribe([&] { ++calls; }).AddTo(*component);
    subject.OnNext();
    // Takes effect without a world step, so the very next value is already skipped.
    Engine::DestroyImmediate(object);
    subject.OnNext();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(subject.observerCount(), 0u);
}

// A plain TEST without the fixture, so no world is current and the handle comes back already
// disposed.
TEST(ReactiveFramesWithoutWorld, AreDisposedAtOnce) {
    EXPECT_TRUE(Reactive::EveryUpdate([] {}).disposed());
}

// Each world runs its own frame subscriptions and ends them with it, whichever ends first.
class ReactiveFramesTwoWorlds : public testing::TestWithParam<bool> {};

// Runs once for each order of ending. A subscription belongs to the world that was current when it
// was made, so each counter follows its own world's frames: 2 and 1.
TEST_P(ReactiveFramesTwoWorlds, EachWorldRunsAndEndsItsOwn) {
    const bool firstEndsFirst = GetParam();
    int firstRuns = 0;
    int secondRuns = 0;
    auto first = std::make_unique<Engine::World>();
    Reactive::Subscription ofFirst = Reactive::EveryUpdate([&] { ++firstRuns; });
    auto second = std::make_unique<Engine::World>();
    Reactive::Subscription ofSecond = Reactive::EveryUpdate([&] { ++secondRuns; });
    first->RunFrames(2);
    second->RunFrames(1);
    EXPECT_EQ(firstRuns, 2);
    EXPECT_EQ(secondRuns, 1);

    (firstEndsFirst ? first : second).reset();
    EXPECT_EQ(ofFirst.disposed(), firstEndsFirst);
    EXPECT_EQ(ofSecond.disposed(), !firstEndsFirst);
    Engine::World& left = firstEndsFirst ? *second : *first;
    left.RunFrames(1);
    // The three earlier runs plus one from the world that is left, whichever it is.
    EXPECT_EQ(firstRuns + secondRuns, 4);
    // Made after one world has ended, so it attaches to the remaining one and must end with it
    // below.
    Reactive::Subscription late = Reactive::EveryUpdate([] {});
    (firstEndsFirst ? second : first).reset();
    EXPECT_TRUE(ofFirst.disposed() && ofSecond.disposed() && late.disposed());
}

// Bool supplies both orders, and the lambda gives each a readable test name in place of an index.
INSTANTIATE_TEST_SUITE_P(Orders, ReactiveFramesTwoWorlds, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& order) {
                             return order.param ? std::string("FirstEndsFirst")
                                                : std::string("LastEndsFirst");
                         });

} // namespace
