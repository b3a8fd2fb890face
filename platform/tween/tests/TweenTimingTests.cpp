/*
 * Checks single tweens against hand-fed frames: easing, delays, loops, both clocks, ids,
 * callbacks, handles and the reuse of cores. Most tests tween a float through the fixture's
 * runner, step time by amounts that give round numbers and compare what the setter wrote. A second
 * group works from inside the runner's own calls, where a getter, setter or callback starts, kills
 * or completes tweens while a frame or a kill is under way. The last concern is recycling: a
 * killed tween leaves the active count at once, while its core and captured objects are given back
 * in a later step, and several tests depend on that order.
 */
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/log/Log.h"
#include "platform/tween/Runner.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Tween::Ease;
using Tween::LoopType;

// A float owned by the test, tweened through a getter and a setter.
struct Value {
    float x = 0.0f;
    // Both lambdas capture this, so a Value must neither move nor end while the runner may still
    // play its tween.
    Tween::Tweener To(Tween::Runner& runner, float end, float duration) {
        return runner.To([this] { return x; }, [this](float v) { x = v; }, end, duration);
    }
};

class TweenTiming : public ::testing::Test {
protected:
    // Advances both clocks by the same amount; tests that need them apart call Update themselves.
    void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runner.Update(seconds, seconds);
        }
    }

    Tween::Runner runner;
    Value value;
};

TEST_F(TweenTiming, FloatTweenFollowsItsEaseAtChosenTimes) {
    struct Case {
        Ease ease;
        float time;
    };
    const Case cases[] = {{Ease::Linear, 0.25f},     {Ease::InQuad, 0.5f},    {Ease::OutQuad, 0.5f},
                          {Ease::InOutCubic, 0.75f}, {Ease::OutBack, 0.6f},   {Ease::OutBounce, 0.3f},
                          {Ease::InElastic, 0.8f},   {Ease::InOutSine, 0.1f}, {Ease::OutExpo, 1.0f}};
    for (const Case& c : cases) {
        Value v{2.0f};
        v.To(runner, 12.0f, 1.0f).SetEase(c.ease);
        // The tween lasts 1 s, so the time of this single frame is also the fraction handed to
        // Evaluate.
        runner.Update(c.time, c.time);
        EXPECT_NEAR(v.x, 2.0f + 10.0f * Tween::Evaluate(c.ease, c.time), 1e-4f) << static_cast<int>(c.ease);
        // Most cases are still running here and write into v, which ends with this round, so they
        // must be gone before the next update.
        runner.KillAll();
    }
}

// Frames after the first take the runner's short way; a curve's shape must reach it as well.
TEST_F(TweenTiming, LaterFramesFollowTheEaseAndItsShape) {
    value.To(runner, 10.0f, 1.0f).SetEase(Ease::OutBack, 3.0f);
    Value elastic;
    elastic.To(runner, 10.0f, 1.0f).SetEase(Ease::OutElastic, 1.5f, 0.2f);
    // Two frames reach 0.5 s, and the second is one of the later frames this test is about.
    Step(0.25f, 2);
    Tween::EaseShape back;
    back.overshoot = 3.0f;
    EXPECT_NEAR(value.x, 10.0f * Tween::Evaluate(Ease::OutBack, 0.5f, back), 1e-4f);
    Tween::EaseShape wobble;
    wobble.amplitude = 1.5f;
    wobble.period = 0.2f;
    EXPECT_NEAR(elastic.x, 10.0f * Tween::Evaluate(Ease::OutElastic, 0.5f, wobble), 1e-4f);
}

// Setters of every kind (small and large lambdas, function pointers, std::function) write every
// frame and are released when their tween is recycled; an empty setter writes nothing.
float pointerTarget = 0.0f;
void WriteToPointerTarget(float v) {
    pointerTarget = v;
}

TEST_F(TweenTiming, SettersOfEveryKindWriteAndAreReleasedWithTheirTween) {
    // Each setter that captures the token holds one reference, so the use count tells how many of
    // them are still alive.
    const auto token = std::make_shared<int>(0);
    float small = 0.0f;
    float large = 0.0f;
    float function = 0.0f;
    // Adds twelve floats to the capture to make the closure large; they are zero, so the written
    // value stays the same.
    std::array<float, 12> padding{};
    const auto getter = [] { return 0.0f; };
    runner
        .To(
            getter, [&small, token](float v) { small = v; }, 4.0f, 1.0f)
        .SetEase(Ease::Linear);
    runner
        .To(
            getter, [&large, token, padding](float v) { large = v + padding[0]; }, 4.0f, 1.0f)
        .SetEase(Ease::Linear);
    runner.To(getter, std::function<void(float)>([&function, token](float v) { function = v; }), 4.0f, 1.0f)
        .SetEase(Ease::Linear);
    runner.To(getter, &WriteToPointerTarget, 4.0f, 1.0f).SetEase(Ease::Linear);
    Tween::Tweener empty = runner.To(getter, std::function<void(float)>(), 4.0f, 1.0f);
    Tween::Tweener nullPointer = runner.To(getter, static_cast<void (*)(float)>(nullptr), 4.0f, 1.0f);
    // One reference is the test's own and three sit in the setters that captured the token. The
    // function pointer and the two empty setters hold none.
    EXPECT_EQ(token.use_count(), 4);
    Step(0.25f, 2);
    // Half of the 1 s duration has passed, so a linear tween from 0 to 4 stands at 2.
    for (const float written : {small, large, function, pointerTarget}) {
        EXPECT_FLOAT_EQ(written, 2.0f);
    }
    EXPECT_TRUE(empty.IsPlaying());
    EXPECT_TRUE(nullPointer.IsPlaying());
    Step(0.5f, 2); // completes, then recycles
    EXPECT_FLOAT_EQ(large, 4.0f);
    EXPECT_EQ(runner.activeCount(), 0);
    // The setters are gone along with their captured copies, which leaves the test's own
    // reference. A count above 1 would mean that a recycled core still holds its setter.
    EXPECT_EQ(token.use_count(), 1);
}

// A setter or a getter may start tweens, and so move the runner's rows, while it runs.
struct Spawner {
    Tween::Runner* runner;
    int spawns = 0;
    float value = 0.0f;
    float spawned = 0.0f;
    void SpawnMany() {
        for (int i = 0; i < 300; ++i) {
            // Each of these lasts 1 s, longer than the 0.75 s the test plays, so they are all
            // still active when counted.
            runner->To([] { return 0.0f; }, [this](float v) { spawned = v; }, 1.0f, 1.0f);
        }
        ++spawns;
    }
};

TEST_F(TweenTiming, SettersAndGettersMayStartTweensWhileTheyRun) {
    Spawner spawner{&runner};
    Spawner* const s = &spawner;
    runner
        .To(
            [s] {
                s->SpawnMany();
                return 0.0f;
            },
            [s](float v) {
                // The limit keeps the setter, which runs every frame, from adding 300 tweens each
                // time.
                if (s->spawns < 3) {
                    s->SpawnMany();
                }
                s->value = v;
            },
            10.0f, 1.0f)
        .SetEase(Ease::Linear);
    Step(0.25f, 3);
    EXPECT_EQ(spawner.spawns, 3);
    EXPECT_FLOAT_EQ(spawner.value, 7.5f);
    // The getter spawns once at the start and the setter in the first two frames: 3 times 300
    // tweens plus the one that spawns them.
    EXPECT_EQ(runner.activeCount(), 901);
}

TEST_F(TweenTiming, UnsetEaseUsesTheDefaultOutQuad) {
    value.To(runner, 1.0f, 1.0f);
    Step(0.5f);
    // OutQuad is 1 - (1 - t)^2, which gives 0.75 at t = 0.5, where a linear ease would give 0.5.
    EXPECT_FLOAT_EQ(value.x, 0.75f);

    runner.SetDefaultEase(Ease::Linear);
    Value other;
    other.To(runner, 1.0f, 1.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(other.x, 0.5f);
}

TEST_F(TweenTiming, StartValueIsCapturedWhenTheTweenStartsNotWhenMade) {
    value.x = 1.0f;
    value.To(runner, 11.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(value.x, 1.0f);
    value.x = 5.0f; // changed during the delay
    Step(0.25f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value.x, 8.0f); // from 5 halfway to 11
    Step(0.5f);
    EXPECT_FLOAT_EQ(value.x, 11.0f);
}

TEST_F(TweenTiming, RelativeTweenAddsToTheStartValue) {
    value.x = 3.0f;
    // The end value is an offset here: from 3 the tween runs to 3 + 2 = 5 and passes 4 halfway.
    value.To(runner, 2.0f, 1.0f).SetEase(Ease::Linear).SetRelative();
    Step(0.5f);
    EXPECT_FLOAT_EQ(value.x, 4.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value.x, 5.0f);
}

TEST_F(TweenTiming, VectorAndColourTweens) {
    Engine::Vector3 position{0.0f, 0.0f, 0.0f};
    Engine::Color colour{1.0f, 1.0f, 1.0f, 0.0f};
    runner
        .To([&] { return position; }, [&](const Engine::Vector3& p) { position = p; },
            Engine::Vector3(2.0f, 4.0f, -6.0f), 2.0f)
        .SetEase(Ease::Linear);
    runner
        .To([&] { return colour; }, [&](const Engine::Color& c) { colour = c; },
            Engine::Color(0.0f, 0.5f, 1.0f, 1.0f), 1.0f)
        .SetEase(Ease::Linear);
    Step(0.5f);
    // The position tween lasts 2 s and is a quarter done, while the colour tween lasts 1 s and is
    // half done.
    EXPECT_EQ(position, Engine::Vector3(0.5f, 1.0f, -1.5f));
    EXPECT_EQ(colour, Engine::Color(0.5f, 0.75f, 1.0f, 0.5f));
}

TEST_F(TweenTiming, LoopsOfEachKind) {
    struct Case {
        LoopType type;
        std::vector<float> expected; // after each 0.5 s step of a 1 s linear tween 0 -> 10, 3 loops
    };
    // A step that ends on a loop's end already shows the next loop's start, hence the 0 in the
    // Restart row. The third loop has none after it and keeps its end. Yoyo runs its third loop
    // forwards again, and Incremental adds 10 with each loop.
    const Case cases[] = {
        {LoopType::Restart, {5, 0, 5, 0, 5, 10}},
        {LoopType::Yoyo, {5, 10, 5, 0, 5, 10}},
        {LoopType::Incremental, {5, 10, 15, 20, 25, 30}},
    };
    for (const Case& c : cases) {
        Value v;
        bool completed = false;
        v.To(runner, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3, c.type).OnComplete([&] {
            completed = true;
        });
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            Step(0.5f);
            seen.push_back(v.x);
        }
        EXPECT_EQ(seen, c.expected) << static_cast<int>(c.type);
        EXPECT_TRUE(completed);
        EXPECT_EQ(runner.activeCount(), 0);
    }
}

TEST_F(TweenTiming, EndlessLoopsNeverComplete) {
    bool completed = false;
    auto tween =
        value.To(runner, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
            completed = true;
        });
    Step(0.25f, 41);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_NEAR(value.x, 0.5f, 1e-4f); // 10.25 s: loop 20 (forward), halfway
    EXPECT_EQ(tween.CompletedLoops(), 20);
    // With no last loop there is no total length, so the duration is infinite.
    EXPECT_TRUE(std::isinf(tween.Duration()));
}

TEST_F(TweenTiming, UnscaledTweensRunUnderTimeScaleZero) {
    Value scaled;
    Value unscaled;
    scaled.To(runner, 1.0f, 1.0f).SetEase(Ease::Linear);
    unscaled.To(runner, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    runner.Update(0.0f, 0.5f); // the game is paused
    EXPECT_FLOAT_EQ(scaled.x, 0.0f);
    EXPECT_FLOAT_EQ(unscaled.x, 0.5f);
    // The two clocks add up separately: the scaled tween has 0.25 s behind it, the unscaled one
    // 0.5 + 0.5 = 1 s.
    runner.Update(0.25f, 0.5f); // slow motion
    EXPECT_FLOAT_EQ(scaled.x, 0.25f);
    EXPECT_FLOAT_EQ(unscaled.x, 1.0f);
}

TEST_F(TweenTiming, DelayedCallRunsOnceAfterItsDelay) {
    int calls = 0;
    runner.DelayedCall(1.0f, [&] { ++calls; });
    runner.Update(0.0f, 0.6f);
    EXPECT_EQ(calls, 0);
    runner.Update(0.0f, 0.6f); // unscaled by default
    EXPECT_EQ(calls, 1);
    Step(1.0f);
    EXPECT_EQ(calls, 1);

    // The last argument puts this call on scaled time, so the 1 s of unscaled time below does not
    // bring it closer.
    runner.DelayedCall(
        0.5f, [&] { ++calls; }, false);
    runner.Update(0.0f, 1.0f);
    EXPECT_EQ(calls, 1);
    runner.Update(0.5f, 0.0f);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTiming, KillByIdStopsWithoutCompletionUnlessAsked) {
    int completions = 0;
    int kills = 0;
    // Its address serves as the id, which no other object shares while this one lives.
    const int owner = 0;
    value.To(runner, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetId(&owner)
        .OnComplete([&] { ++completions; })
        .OnKill([&] { ++kills; });
    Value other;
    other.To(runner, 10.0f, 1.0f).SetEase(Ease::Linear).SetId("other");
    Step(0.5f);
    EXPECT_EQ(runner.Kill(&owner), 1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 1);
    Step(0.5f);
    // A plain kill leaves the value where the last frame put it, without a jump to the end or back
    // to the start.
    EXPECT_FLOAT_EQ(value.x, 5.0f);
    EXPECT_FLOAT_EQ(other.x, 10.0f);

    Value third;
    third.To(runner, 10.0f, 1.0f).SetId("third").OnComplete([&] { ++completions; });
    EXPECT_TRUE(runner.IsTweening("third"));
    // With true the tween is completed as it is killed, so its end value is written and its
    // OnComplete runs although no frame has passed.
    EXPECT_EQ(runner.Kill("third", true), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(third.x, 10.0f);
    EXPECT_FALSE(runner.IsTweening("third"));
}

TEST_F(TweenTiming, IdsOfDifferentKindsDoNotMatch) {
    // Text ids compare by content, whichever string type they came from, while text and number
    // never match even if they look alike.
    EXPECT_TRUE(Tween::Id("a") == Tween::Id(std::string("a")));
    EXPECT_FALSE(Tween::Id("1") == Tween::Id(1));
    EXPECT_TRUE(Tween::Id(7) == Tween::Id(7));
    int a = 0;
    int b = 0;
    // Pointer ids compare by address, so two ints of equal value stay different; a null pointer is
    // the same as no id.
    EXPECT_FALSE(Tween::Id(&a) == Tween::Id(&b));
    EXPECT_TRUE(Tween::Id() == Tween::Id(static_cast<int*>(nullptr)));
}

TEST_F(TweenTiming, KillByIdReachesTopLevelTweensOnly) {
    auto inner = value.To(runner, 10.0f, 1.0f).SetEase(Ease::Linear).SetId("inner");
    runner.NewSequence().Append(inner);
    // The sequence owns the tween now, so its id finds nothing and it plays on to its end.
    EXPECT_EQ(runner.Kill("inner"), 0);
    Step(1.0f);
    EXPECT_FLOAT_EQ(value.x, 10.0f);
}

TEST_F(TweenTiming, KillTargetKillsEveryTweenOfThatTarget) {
    int target = 0;
    Value second;
    value.To(runner, 1.0f, 1.0f).SetTarget(&target);
    second.To(runner, 1.0f, 1.0f).SetTarget(&target);
    Value third;
    third.To(runner, 1.0f, 1.0f);
    EXPECT_EQ(runner.KillTarget(&target), 2);
    EXPECT_EQ(runner.activeCount(), 1);
}

TEST_F(TweenTiming, CallbacksRunInOrderAndOnCompleteIsReplaceable) {
    std::vector<std::string> calls;
    auto tween = value.To(runner, 1.0f, 1.0f).SetDelay(0.5f);
    tween.OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] { calls.push_back("update"); })
        .OnComplete([&] { calls.push_back("first complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    // Takes the place of the first completion callback instead of joining it, so "first complete"
    // is missing from the list below.
    tween.OnComplete([&] { calls.push_back("complete"); });
    Step(0.25f);
    EXPECT_TRUE(calls.empty());
    Step(0.5f);
    Step(1.0f);
    // The frame ending at 0.75 s is 0.25 s past the delay and gives the start and the first
    // update. The one ending at 1.75 s gives a last update, then completion, then the kill.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "complete", "kill"}));
}

TEST_F(TweenTiming, PausePlayRewindRestartAndComplete) {
    auto tween = value.To(runner, 10.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.25f);
    tween.Pause();
    Step(0.5f);
    EXPECT_FLOAT_EQ(value.x, 2.5f);
    EXPECT_FALSE(tween.IsPlaying());
    // Resumes at 0.25 s; the half second spent paused is not made up for.
    tween.Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(value.x, 5.0f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f);
    EXPECT_FLOAT_EQ(tween.Duration(), 1.0f);

    // Writes the start value back within the call, before another frame runs.
    tween.Rewind();
    EXPECT_FLOAT_EQ(value.x, 0.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value.x, 0.0f); // rewound tweens wait paused
    // Begins again from 0 and also ends the pause left by the rewind.
    tween.Restart();
    Step(0.75f);
    EXPECT_FLOAT_EQ(value.x, 7.5f);

    bool completed = false;
    tween.OnComplete([&] { completed = true; });
    tween.Complete();
    EXPECT_FLOAT_EQ(value.x, 10.0f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTiming, ElapsedWithinTheCurrentLoop) {
    auto tween = value.To(runner, 1.0f, 2.0f).SetLoops(3).SetDelay(1.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.0f);
    Step(3.0f);
    // 3.5 s have passed, less 1 s of delay: 2.5 s over the loops, which is 0.5 s into the second
    // loop of 2 s. The total of 6 s leaves the delay out as well.
    EXPECT_FLOAT_EQ(tween.Elapsed(), 2.5f);
    EXPECT_FLOAT_EQ(tween.Elapsed(false), 0.5f);
    EXPECT_FLOAT_EQ(tween.Duration(false), 2.0f);
    EXPECT_FLOAT_EQ(tween.Duration(), 6.0f);
}

TEST_F(TweenTiming, StaleHandlesDoNothingAfterTheCoreIsReused) {
    auto first = value.To(runner, 1.0f, 1.0f).SetId("first");
    first.Kill();
    Value other;
    auto second = other.To(runner, 1.0f, 1.0f).SetId("second");
    // A handle whose tween was killed must not reach another tween, so the second one keeps its id
    // and goes on playing.
    first.SetId("stolen").Pause();
    first.Kill();
    EXPECT_TRUE(second.IsActive());
    EXPECT_TRUE(runner.IsTweening("second"));
    EXPECT_FALSE(runner.IsTweening("stolen"));
    EXPECT_TRUE(second.IsPlaying());
}

TEST_F(TweenTiming, CallbacksMayKillAndStartTweensWhileTheRunnerUpdates) {
    Value a;
    Value b;
    Tween::Tweener second = b.To(runner, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tween::Tweener started;
    a.To(runner, 1.0f, 0.5f).OnComplete([&] {
        // One tween leaves and another joins while the runner is still going through its tweens,
        // so the update has to bear both within one callback.
        second.Kill();
        started = value.To(runner, 1.0f, 1.0f).SetEase(Ease::Linear);
    });
    Step(0.5f);
    EXPECT_FALSE(second.IsActive());
    EXPECT_TRUE(started.IsActive());
    EXPECT_FLOAT_EQ(value.x, 0.0f); // plays from the next frame
    Step(0.5f);
    EXPECT_FLOAT_EQ(value.x, 0.5f);
}

TEST_F(TweenTiming, CapacityGrowsAndLogs) {
    runner.SetCapacity(2, 1);
    Log::Capture log;
    Value values[3];
    for (Value& v : values) {
        v.To(runner, 1.0f, 1.0f);
    }
    runner.NewSequence();
    // The third tween exceeds the capacity of 2, which doubles to 4 with one warning; the first
    // sequence still fits.
    EXPECT_EQ(log.Count(Log::Level::Warning), 1u);
    EXPECT_EQ(runner.tweenCapacity(), 4);
    EXPECT_EQ(runner.sequenceCapacity(), 1);
    runner.NewSequence();
    EXPECT_EQ(runner.sequenceCapacity(), 2);
    EXPECT_EQ(log.Count(Log::Level::Warning), 2u);
}

TEST_F(TweenTiming, KilledTweensAreReusedWithoutNewCores) {
    for (int i = 0; i < 1000; ++i) {
        value.To(runner, 1.0f, 0.1f);
        // The 0.2 s frame outlasts the 0.1 s tween, so each round's tween ends before the next one
        // is made.
        Step(0.2f);
    }
    EXPECT_EQ(runner.activeCount(), 0);
    // A thousand tweens in turn got by with the cores of a single block.
    EXPECT_EQ(runner.coresMade(), Tween::Pool<Tween::ValueTween<float>>::blockSize);
}

} // namespace

namespace {

TEST(TweenRunner, KillsOutsideTheUpdateRecycleOnTheNextOne) {
    Tween::Runner runner;
    std::vector<float> values(600, 0.0f);
    for (float& v : values) {
        runner.To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f).SetId("many");
    }
    int kills = 0;
    runner.To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).SetId("other").OnKill([&] {
        ++kills;
        runner.Kill("many"); // a kill from inside a kill
    });
    // The result counts the tween that this call itself found, not the 600 killed from its
    // callback.
    EXPECT_EQ(runner.Kill("other"), 1);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(runner.activeCount(), 0);
    const std::size_t made = runner.coresMade();
    // This update makes the killed cores available again. The 600 tweens made next then fit into
    // them, and the number of cores made stays as it was.
    runner.Update(0.1f, 0.1f);
    for (float& v : values) {
        runner.To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f);
    }
    EXPECT_EQ(runner.coresMade(), made);
    EXPECT_EQ(runner.activeCount(), 600);
}

TEST(TweenRunner, NullAndEmptyIdsMatchNothing) {
    Tween::Runner runner;
    runner.To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).SetId(nullptr);
    EXPECT_TRUE(Tween::Id(nullptr).empty());
    EXPECT_FALSE(runner.IsTweening(""));
    EXPECT_FALSE(runner.IsTweening(Tween::Id()));
    // An empty id is no wildcard: the one tween here has no id either, and it is still not killed.
    EXPECT_EQ(runner.Kill(Tween::Id()), 0);
    EXPECT_EQ(runner.activeCount(), 1);
}

// Completing a tween from its own update callback (or from a member's update callback, for a
// sequence) finishes it once instead of re-entering the completion without end.
TEST_F(TweenTiming, CompletingFromAnUpdateCallbackFinishesOnce) {
    int completes = 0;
    Tween::Tweener tween = value.To(runner, 1.0f, 1.0f);
    tween.OnUpdate([&] { tween.Complete(); }).OnComplete([&] { ++completes; });
    Step(0.1f);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(value.x, 1.0f);
    EXPECT_FALSE(tween.IsActive());

    Value a;
    Value b;
    int sequenceCompletes = 0;
    Tween::Sequence sequence = runner.NewSequence().SetId("seq");
    // The member ends the sequence that is playing it. In this one frame of 0.1 s, b must
    // therefore also start and finish, though its place begins at 1 s.
    sequence.Append(a.To(runner, 1.0f, 1.0f).OnUpdate([&] { runner.Complete("seq"); }))
        .Append(b.To(runner, 2.0f, 1.0f))
        .OnComplete([&] { ++sequenceCompletes; });
    Step(0.1f);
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
    // Runs for every copy of the struct that ends, temporaries included.
    ~KillsOnRelease() { runner->Kill("victim"); }
};

TEST_F(TweenTiming, KillWhileRecyclingDoesNotLeaveTheCoreInTheLiveList) {
    Value victim;
    Value fresh;
    // The temporary that is copied into the shared object ends on this line and already kills
    // "victim", so the victim must be made later.
    auto owner = std::make_shared<KillsOnRelease>(KillsOnRelease{&runner});
    value.To(runner, 1.0f, 0.1f).OnComplete([owner] {});
    // The copy in the callback is now the last owner, so the destructor runs when the tween's
    // callback is released.
    owner.reset();
    victim.To(runner, 1.0f, 10.0f).SetId("victim");
    Step(0.2f); // the first tween completes and is recycled, killing the victim

    Tween::Tweener reused = fresh.To(runner, 10.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.25f);
    // A core that stood in the live list twice would move 0.5 s in this frame and show 5.
    EXPECT_FLOAT_EQ(fresh.x, 2.5f); // advanced once per frame
    EXPECT_EQ(runner.activeCount(), 1);
    Step(0.75f);
    EXPECT_FALSE(reused.IsActive());
    EXPECT_EQ(runner.activeCount(), 0);
}

} // namespace
