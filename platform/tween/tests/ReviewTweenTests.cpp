#include "platform/tween/Runner.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Tween::Ease;

struct Value {
    float x = 0.0f;
    Tween::Tweener To(Tween::Runner& runner, float end, float duration) {
        return runner.To([this] { return x; }, [this](float v) { x = v; }, end, duration);
    }
};

// Completing a tween from its own update callback (or from a member's update callback, for a
// sequence) finishes it once instead of re-entering the completion without end.
TEST(ReviewTween, CompletingFromAnUpdateCallbackFinishesOnce) {
    Tween::Runner runner;
    Value v;
    int completes = 0;
    Tween::Tweener tween = v.To(runner, 1.0f, 1.0f);
    tween.OnUpdate([&] { tween.Complete(); }).OnComplete([&] { ++completes; });
    runner.Update(0.1f, 0.1f);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(v.x, 1.0f);
    EXPECT_FALSE(tween.IsActive());

    Value a;
    Value b;
    int sequenceCompletes = 0;
    Tween::Sequence sequence = runner.NewSequence().SetId("seq");
    sequence.Append(a.To(runner, 1.0f, 1.0f).OnUpdate([&] { runner.Complete("seq"); }))
        .Append(b.To(runner, 2.0f, 1.0f))
        .OnComplete([&] { ++sequenceCompletes; });
    runner.Update(0.1f, 0.1f);
    EXPECT_EQ(sequenceCompletes, 1);
    EXPECT_FLOAT_EQ(a.x, 1.0f);
    EXPECT_FLOAT_EQ(b.x, 2.0f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(runner.activeCount(), 0);
}

// A callback released when its tween's core is recycled may kill another tween (a captured owner
// whose destructor kills its tweens); that core must leave the live list before it is reused.
struct KillsOnRelease {
    Tween::Runner* runner;
    ~KillsOnRelease() { runner->Kill("victim"); }
};

TEST(ReviewTween, KillWhileRecyclingDoesNotLeaveTheCoreInTheLiveList) {
    Tween::Runner runner;
    Value a;
    Value victim;
    Value fresh;
    auto owner = std::make_shared<KillsOnRelease>(KillsOnRelease{&runner});
    a.To(runner, 1.0f, 0.1f).OnComplete([owner] {});
    owner.reset();
    victim.To(runner, 1.0f, 10.0f).SetId("victim");
    runner.Update(0.2f, 0.2f); // the first tween completes and is recycled, killing the victim

    Tween::Tweener reused = fresh.To(runner, 10.0f, 1.0f).SetEase(Ease::Linear);
    runner.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(fresh.x, 2.5f); // advanced once per frame
    EXPECT_EQ(runner.activeCount(), 1);
    runner.Update(0.75f, 0.75f);
    EXPECT_FALSE(reused.IsActive());
    EXPECT_EQ(runner.activeCount(), 0);
}

} // namespace

namespace {

using Tween::LoopType;

// A long frame across several loops of an endless sequence runs its callback once per loop passed;
// the sequence's own delay waits once, and a member starts (and captures its start) only when reached.
TEST(ReviewTween, SequenceLoopsDelayAndLateMembers) {
    Tween::Runner runner;
    Value a;
    int calls = 0;
    Tween::Sequence endless = runner.NewSequence().SetLoops(-1);
    endless.Append(a.To(runner, 1.0f, 0.1f)).AppendCallback([&] { ++calls; });
    runner.Update(0.05f, 0.05f);
    runner.Update(0.5f, 0.5f); // to 0.55 s: five loops finished
    EXPECT_EQ(calls, 5);
    endless.Kill();

    Value first;
    Value second{3.0f};
    int starts = 0;
    Tween::Sequence looped = runner.NewSequence().SetDelay(1.0f).SetLoops(2, LoopType::Restart);
    looped.Append(first.To(runner, 1.0f, 1.0f).SetEase(Ease::Linear))
        .Append(second.To(runner, 1.0f, 1.0f).SetEase(Ease::Linear).OnStart([&] { ++starts; }));
    runner.Update(1.5f, 1.5f);
    EXPECT_FLOAT_EQ(first.x, 0.5f);
    EXPECT_EQ(starts, 0);
    second.x = 0.0f; // changed before the member is reached
    runner.Update(1.0f, 1.0f);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(second.x, 0.5f);
    runner.Update(1.0f, 1.0f); // 0.5 s into the second loop: the delay is not waited again
    EXPECT_FLOAT_EQ(first.x, 0.5f);
    EXPECT_FLOAT_EQ(second.x, 0.0f);
    EXPECT_FLOAT_EQ(looped.Elapsed(false), 0.5f);
    runner.Update(2.0f, 2.0f);
    EXPECT_FALSE(looped.IsActive());
    EXPECT_FLOAT_EQ(second.x, 1.0f);
    EXPECT_EQ(starts, 1);
}

} // namespace
