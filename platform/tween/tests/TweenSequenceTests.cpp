/*
 * Checks how a sequence lays its members out on one timeline and plays them: placing, delays,
 * loops, nesting, killing and completing. Each test builds a sequence on the fixture's runner,
 * feeds it frames of chosen length and reads the floats that the members' setters write. With
 * linear easing the expected values are plain proportions of the time passed. The tests that
 * expect a refusal or a warning read it from a log capture that must be alive when the call is
 * made.
 */
#include "platform/log/Log.h"
#include "platform/tween/Runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tween::Ease;
using Tween::LoopType;

class TweenSequence : public ::testing::Test {
protected:
    // Getter and setter hold a reference to x, so x has to live as long as the runner may still
    // play the tween.
    Tween::Tweener Linear(float& x, float end, float duration) {
        return runner.To([&x] { return x; }, [&x](float v) { x = v; }, end, duration).SetEase(Ease::Linear);
    }
    // Passes the same time as scaled and unscaled, so a sequence on either clock advances alike.
    void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runner.Update(seconds, seconds);
        }
    }

    Tween::Runner runner;
    float a = 0.0f;
    float b = 0.0f;
};

TEST_F(TweenSequence, AppendPlaysMembersOneAfterAnother) {
    auto sequence = runner.NewSequence().Append(Linear(a, 10.0f, 1.0f)).Append(Linear(b, 10.0f, 1.0f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 5.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_FLOAT_EQ(b, 5.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(b, 10.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequence, JoinAndInsertPlaceMembersInTime) {
    float c = 0.0f;
    auto sequence = runner.NewSequence()
                        .AppendInterval(0.5f)
                        .Append(Linear(a, 10.0f, 1.0f))
                        .Join(Linear(b, 10.0f, 2.0f))
                        .Insert(0.25f, Linear(c, 1.0f, 0.5f));
    // The interval ends at 0.5 s and b, joined there, runs for 2 s, which gives 2.5 s. The
    // inserted member ends at 0.75 s and adds nothing.
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 5.0f); // joined: both started at 0.5 s
    EXPECT_FLOAT_EQ(b, 2.5f);
    EXPECT_FLOAT_EQ(c, 1.0f);
    Step(1.5f);
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_FLOAT_EQ(b, 10.0f);
}

TEST_F(TweenSequence, PrependMovesTheRestLater) {
    // Each prepend shifts what is already placed: the interval takes 0 to 0.5 s, b runs from 0.5
    // to 1.5 s and a from 1.5 to 2.5 s.
    runner.NewSequence().Append(Linear(a, 10.0f, 1.0f)).Prepend(Linear(b, 10.0f, 1.0f)).PrependInterval(0.5f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(b, 5.0f);
    EXPECT_FLOAT_EQ(a, 0.0f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(a, 5.0f);
}

TEST_F(TweenSequence, CallbacksRunWhenTheirTimeIsPassed) {
    std::vector<std::string> calls;
    runner.NewSequence()
        .AppendCallback([&] { calls.push_back("at 0"); })
        .Append(Linear(a, 1.0f, 1.0f).OnComplete([&] { calls.push_back("tween done"); }))
        .AppendCallback([&] { calls.push_back("at 1"); })
        .InsertCallback(0.5f, [&] { calls.push_back("at 0.5"); })
        .OnComplete([&] { calls.push_back("sequence done"); });
    Step(0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0"}));
    Step(2.0f); // one long frame passes everything; members are visited in the order of their start
    // The tween starts at 0 s, so its completion at 1 s is reported ahead of the callback placed
    // at 0.5 s.
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0", "tween done", "at 0.5", "at 1", "sequence done"}));
}

TEST_F(TweenSequence, MembersCaptureStartValuesWhenReached) {
    // The second move starts where the first one ended, not where the value was when it was made.
    runner.NewSequence().Append(Linear(a, 10.0f, 1.0f)).Append(Linear(a, 0.0f, 1.0f));
    Step(1.5f);
    EXPECT_FLOAT_EQ(a, 5.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.0f);
}

TEST_F(TweenSequence, MemberDelaysCountInsideTheSequence) {
    // The delay lengthens the member's place in the sequence: a moves from 0.5 to 1.5 s, and b
    // follows from 1.5 to 2.5 s.
    runner.NewSequence().Append(Linear(a, 10.0f, 1.0f).SetDelay(0.5f)).Append(Linear(b, 10.0f, 1.0f));
    Step(1.0f);
    EXPECT_FLOAT_EQ(a, 5.0f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_FLOAT_EQ(b, 5.0f);
}

TEST_F(TweenSequence, RestartLoopsRewindTheMembers) {
    int callbacks = 0;
    runner.NewSequence()
        .AppendCallback([&] { ++callbacks; })
        .Append(Linear(a, 10.0f, 1.0f))
        .Append(Linear(a, 20.0f, 1.0f))
        .SetLoops(2);
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        Step(0.5f);
        seen.push_back(a);
    }
    // A frame that ends exactly on a loop's end shows the next loop's start.
    EXPECT_EQ(seen, (std::vector<float>{5, 10, 15, 0, 5, 10, 15, 20}));
    EXPECT_EQ(callbacks, 2);
}

TEST_F(TweenSequence, YoyoLoopsPlayTheMembersBackwards) {
    runner.NewSequence()
        .Append(Linear(a, 10.0f, 1.0f))
        .Append(Linear(b, 10.0f, 1.0f))
        .SetLoops(2, LoopType::Yoyo);
    Step(2.0f);
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_FLOAT_EQ(b, 10.0f);
    // The second loop runs the timeline from its end, so b goes back before a: 2.5 s shows what
    // 1.5 s showed on the way forward.
    Step(0.5f);
    EXPECT_FLOAT_EQ(b, 5.0f);
    EXPECT_FLOAT_EQ(a, 10.0f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_FLOAT_EQ(a, 5.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.0f);
}

TEST_F(TweenSequence, NestedSequencesPlayOnTheOuterTimeline) {
    auto inner = runner.NewSequence().Append(Linear(a, 10.0f, 1.0f)).Append(Linear(a, 0.0f, 1.0f));
    auto outer =
        runner.NewSequence().AppendInterval(1.0f).Append(inner).Join(Linear(b, 1.0f, 2.0f)).SetLoops(2);
    // One loop is the interval of 1 s plus 2 s of the inner sequence, and two loops make 6 s.
    EXPECT_FLOAT_EQ(outer.Duration(), 6.0f);
    EXPECT_TRUE(inner.IsNested());
    Step(1.5f);
    EXPECT_FLOAT_EQ(a, 5.0f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    Step(1.0f);
    // At 2.5 s the inner sequence is 1.5 s in, so its second member is halfway from 10 back to 0.
    EXPECT_FLOAT_EQ(a, 5.0f);
    Step(2.0f); // second loop, 1.5 s in
    EXPECT_FLOAT_EQ(a, 5.0f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    Step(1.5f);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
    EXPECT_FLOAT_EQ(a, 0.0f);
}

TEST_F(TweenSequence, SequenceDelayAndUnscaledTime) {
    runner.NewSequence().Append(Linear(a, 10.0f, 1.0f)).SetDelay(1.0f).SetUpdate(true);
    // Scaled time stands still; of the 1.5 s unscaled, 1 s goes to the delay and 0.5 s to the
    // member.
    runner.Update(0.0f, 1.5f);
    EXPECT_FLOAT_EQ(a, 5.0f);
}

TEST_F(TweenSequence, KillingASequenceKillsItsMembersWithoutCompleting) {
    int completions = 0;
    int memberKills = 0;
    auto member = Linear(a, 10.0f, 1.0f).OnComplete([&] { ++completions; }).OnKill([&] { ++memberKills; });
    runner.NewSequence().Append(member).SetId("seq").OnComplete([&] { ++completions; });
    Step(0.5f);
    // The id is on the sequence, and the member that dies with it does not add to the count.
    EXPECT_EQ(runner.Kill("seq"), 1);
    EXPECT_FALSE(member.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(memberKills, 1);
    Step(1.0f);
    EXPECT_FLOAT_EQ(a, 5.0f);
}

TEST_F(TweenSequence, CompletingASequenceFinishesEveryMember) {
    auto sequence = runner.NewSequence().Append(Linear(a, 10.0f, 1.0f)).Append(Linear(b, 3.0f, 1.0f));
    bool done = false;
    sequence.OnComplete([&] { done = true; });
    // No frame has run yet, so this one call has to bring both members from their start to their
    // end.
    sequence.Complete();
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_FLOAT_EQ(b, 3.0f);
    EXPECT_TRUE(done);
}

TEST_F(TweenSequence, MembersFollowTheSequenceNotTheirOwnControls) {
    auto member = Linear(a, 10.0f, 1.0f);
    runner.NewSequence().Append(member);
    // A member's own handle no longer controls it once a sequence holds it, so neither the pause
    // nor the kill keeps a from reaching 5.
    member.Pause();
    member.Kill();
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 5.0f);
}

TEST_F(TweenSequence, RefusedMembersAreLogged) {
    Log::Capture log;
    auto started = runner.NewSequence().Append(Linear(a, 1.0f, 1.0f));
    // One frame starts the sequence, and from then on it takes no more members.
    Step(0.1f);
    started.Append(Linear(b, 1.0f, 1.0f));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "has started"));

    auto member = Linear(b, 1.0f, 1.0f);
    auto first = runner.NewSequence().Append(member);
    runner.NewSequence().Append(member);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "one sequence only"));

    first.Append(first);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "contain itself"));

    auto endless = runner.NewSequence().Append(Linear(b, 1.0f, 1.0f).SetLoops(-1));
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "endless"));
    // The endless member is taken in as a single loop of 1 s, which keeps the sequence's length
    // finite.
    EXPECT_FLOAT_EQ(endless.Duration(), 1.0f);
}

TEST_F(TweenSequence, MemberTimingIsFixedOnceAdded) {
    auto member = Linear(a, 10.0f, 1.0f);
    auto sequence = runner.NewSequence().Append(member);
    Log::Capture log;
    member.SetDelay(1.0f).SetLoops(3);
    // One warning for the delay and one for the loops; neither changes the member, which still
    // ends at 1 s.
    EXPECT_EQ(log.Count(Log::Level::Warning), 2u);
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(a, 10.0f);
}

TEST_F(TweenSequence, EmptyEndlessSequenceStaysAlive) {
    auto sequence = runner.NewSequence().SetLoops(-1);
    // Without members a loop takes no time, yet each frame must return and leave the sequence
    // active.
    Step(1.0f, 3);
    EXPECT_TRUE(sequence.IsActive());
}

// A long frame across several loops of an endless sequence runs its callback once per loop passed;
// the sequence's own delay waits once, and a member starts (and captures its start) only when reached.
TEST_F(TweenSequence, SequenceLoopsDelayAndLateMembers) {
    int calls = 0;
    Tween::Sequence endless = runner.NewSequence().SetLoops(-1);
    endless.Append(runner.To([this] { return a; }, [this](float v) { a = v; }, 1.0f, 0.1f))
        .AppendCallback([&] { ++calls; });
    Step(0.05f);
    // 0.55 s lies halfway through the sixth loop, away from a loop's end where float rounding
    // could change the count.
    Step(0.5f); // to 0.55 s: five loops finished
    EXPECT_EQ(calls, 5);
    endless.Kill();

    a = 0.0f;
    b = 3.0f;
    int starts = 0;
    Tween::Sequence looped = runner.NewSequence().SetDelay(1.0f).SetLoops(2, LoopType::Restart);
    looped.Append(Linear(a, 1.0f, 1.0f)).Append(Linear(b, 1.0f, 1.0f).OnStart([&] { ++starts; }));
    // The delay uses up 1 s, which leaves 0.5 s for the first member; the second begins at 1 s of
    // the sequence's own time.
    Step(1.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(starts, 0);
    b = 0.0f; // changed before the member is reached
    Step(1.0f);
    EXPECT_EQ(starts, 1);
    // Halfway from 0 to 1. Had the start been captured as 3 when the tween was made, this would be
    // 2.
    EXPECT_FLOAT_EQ(b, 0.5f);
    Step(1.0f); // 0.5 s into the second loop: the delay is not waited again
    EXPECT_FLOAT_EQ(a, 0.5f);
    // The new loop has put b back to its captured start, although the first loop left it at 1.
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_FLOAT_EQ(looped.Elapsed(false), 0.5f);
    Step(2.0f);
    EXPECT_FALSE(looped.IsActive());
    EXPECT_FLOAT_EQ(b, 1.0f);
    // The second member has played in both loops, but its start callback belongs to the first time
    // it is reached.
    EXPECT_EQ(starts, 1);
}

} // namespace
