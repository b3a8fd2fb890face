/*
 * Measures one frame of animation for 1, 10 or 100 castaway rigs, once through the animators and
 * their shared graph and once through a plain loop that writes sampled keys straight into the
 * parts. Both benchmarks build the same clips and rigs before the timing starts. They then read
 * the program's allocation count before and after the timed loop and report the time per character
 * and the allocations per iteration.
 */
#include "bench/support/AllocationCounter.h"

#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimationSystem.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorGraph.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/test_support/AnimationRig.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Engine::AnimatedProperty;
using Engine::AnimationClip;
using Engine::AnimationTrack;
using Engine::Animator;
using Engine::AnimatorConditionMode;
using Engine::AnimatorGraph;
using Engine::AnimatorParameterType;
using Engine::KeyInterpolation;
using Engine::Vector4;

constexpr float kFrame = 1.0f / 60.0f;

// A looping clip turning each of the given parts through five keys, and moving the hips.
AnimationClip* AddClip(EngineTesting::ClipSet& clips, float length, float swing,
                       const std::vector<const char*>& parts) {
    std::vector<AnimationTrack> tracks;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        std::vector<float> times;
        std::vector<float> degrees;
        for (int key = 0; key < 5; ++key) {
            // Spreads the five keys evenly from start to end: a length of 2 gives 0, 0.5, 1, 1.5
            // and 2.
            times.push_back(length * static_cast<float>(key) / 4.0f);
            // Each key is a quarter turn of the sine further on, so the fifth equals the first and
            // the loop closes without a jump. Part 0 with a swing of 30 gets about 0, 30, 0, -30,
            // 0; adding the part's index sets the parts out of step with each other.
            degrees.push_back(swing * std::sin(static_cast<float>(key) * 1.5707964f + static_cast<float>(p)));
        }
        tracks.push_back(EngineTesting::TurnTrack(parts[p], std::move(times), degrees));
    }
    // Starts and ends at a height of 0.5, so it loops without a jump too. It also gives the plain
    // loop below a track that is not a rotation.
    tracks.push_back({"Hips",
                      AnimatedProperty::LocalPosition,
                      KeyInterpolation::Linear,
                      {0.0f, length * 0.5f, length},
                      {Vector4(0.0f, 0.5f, 0.0f, 0.0f), Vector4(0.0f, 0.55f, 0.0f, 0.0f),
                       Vector4(0.0f, 0.5f, 0.0f, 0.0f)}});
    return clips.Add(length, true, std::move(tracks));
}

// The clips and graph of a castaway: layer 0 a blend of idle, walk and run on Speed, layer 1 the
// arms carrying, layer 2 the actions, fading from "Empty" into a swing for as long as the program runs.
struct Castaway {
    // The graph keeps pointers to these clips. Members are destroyed in reverse order, so the
    // graph declared after them goes first.
    EngineTesting::ClipSet clips;
    AnimatorGraph graph;

    Castaway() {
        const std::vector<const char*> body(std::begin(EngineTesting::castawayParts),
                                            std::end(EngineTesting::castawayParts));
        // The order of these five calls fixes the indices: 0 idle, 1 walk, 2 run, 3 carrying, 4
        // the swing. The graph below and the list of playing clips in PlainSamplingLoop both rely
        // on it.
        AddClip(clips, 2.0f, 5.0f, body);
        AddClip(clips, 0.9f, 30.0f, body);
        AddClip(clips, 0.6f, 45.0f, body);
        AddClip(clips, 1.0f, 80.0f,
                {"Hips/Torso/ArmL", "Hips/Torso/ArmL/HandL", "Hips/Torso/ArmR", "Hips/Torso/ArmR/HandR"});
        AddClip(clips, 0.6f, 90.0f, {"Hips/Torso", "Hips/Torso/ArmR", "Hips/Torso/ArmR/HandR"});
        graph.AddParameter({"Speed", AnimatorParameterType::Float});
        graph.AddParameter({"Hit", AnimatorParameterType::Trigger});
        graph.AddLayer({.name = "Base",
                        .states = {{.name = "Move",
                                    .blendParameter = "Speed",
                                    .blend = {{&clips[0], 0.0f}, {&clips[1], 0.5f}, {&clips[2], 1.0f}}}}});
        graph.AddLayer({.name = "Carry",
                        .mask = {"Hips/Torso/ArmL", "Hips/Torso/ArmR"},
                        .states = {{.name = "Hold", .clip = &clips[3]}}});
        // The state "Empty" has no clip. The duration is so long that the fade is still under way
        // in the measured frames, which keeps the cost of a transition in the figure.
        graph.AddLayer({.name = "Actions",
                        .states = {{.name = "Empty"}, {.name = "Hit", .clip = &clips[4]}},
                        .transitions = {{.from = "Empty",
                                         .to = "Hit",
                                         .conditions = {{AnimatorConditionMode::If, "Hit"}},
                                         .duration = 1.0e6f}}});
    }
};

void ReportPerCharacter(benchmark::State& state, int count, std::size_t allocations) {
    // kIsRate divides by the elapsed seconds and kInvert turns the result over, leaving seconds
    // per character and frame: 1000 iterations of 10 characters in 0.02 s give 2 microseconds.
    state.counters["per_character"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(count),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Divided by the iterations, so a frame that allocates nothing shows as 0.
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// One frame of `count` castaways' animators: walking between idle and walk, carrying, and half-way
// into nothing but a long fade into a swing.
void Animators(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    // Declared before the world and so destroyed after it, because the animators in the world
    // refer to this graph.
    Castaway castaway;
    Engine::World world;
    for (int i = 0; i < count; ++i) {
        auto* animator =
            EngineTesting::MakeCastawayRig("Castaway" + std::to_string(i))->AddComponent<Animator>();
        animator->SetController(Engine::AssetRef<AnimatorGraph>(&castaway.graph));
        // Lies between the blend's positions 0 (idle) and 0.5 (walk), six tenths of the way, so
        // two clips are blended and the run at 1.0 stays out.
        animator->SetFloat("Speed", 0.3f);
        animator->SetTrigger("Hit");
    }
    Engine::AnimationSystem& animation = world.Service<Engine::AnimationSystem>();
    // Two untimed frames let the trigger start the fade and let first-use work happen before the
    // allocation count is read.
    animation.Evaluate(kFrame);
    animation.Evaluate(kFrame);
    const std::size_t before = AllocationCounter::count();
    for (auto _ : state) {
        animation.Evaluate(kFrame);
        // Makes the compiler assume that memory is read here, so writes to the transforms can't be
        // dropped as unused.
        benchmark::ClobberMemory();
    }
    ReportPerCharacter(state, count, AllocationCounter::count() - before);
}
BENCHMARK(Animators)->Arg(1)->Arg(10)->Arg(100);

// The floor: the same keys sampled into the same transforms by a plain loop, each clip's tracks at
// its own time with its parts found beforehand, without states, weights or blending.
void PlainSamplingLoop(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Castaway castaway;
    Engine::World world;
    // One track tied to the part it moves. The pointers own nothing: the clips belong to castaway
    // and the parts to the rigs, and both outlast the timed loop.
    struct Bound {
        const AnimationClip* clip;
        std::size_t track;
        Engine::Transform* part;
    };
    std::vector<Bound> bound;
    // The clips a castaway samples each frame: idle and walk (the blend), carrying, the swing.
    const int playing[] = {0, 1, 3, 4};
    for (int i = 0; i < count; ++i) {
        Engine::SceneObject* rig = EngineTesting::MakeCastawayRig("Castaway" + std::to_string(i));
        for (const int c : playing) {
            const AnimationClip& clip = castaway.clips[static_cast<std::size_t>(c)];
            for (std::size_t t = 0; t < clip.tracks().size(); ++t) {
                // The path is looked up once here, so the timed loop does no searching by name.
                bound.push_back({&clip, t, rig->transform()->Find(clip.tracks()[t].path)});
            }
        }
    }
    float time = 0.0f;
    const std::size_t before = AllocationCounter::count();
    for (auto _ : state) {
        time += kFrame;
        // Where several clips move the same part, the later one in the list simply overwrites the
        // earlier, as nothing is blended here.
        for (const Bound& b : bound) {
            // The clips differ in length, so the shared time is converted for each: at 1.0 s a
            // looping clip of 0.9 s is 0.1 s into its second round.
            const float clipTime = b.clip->ClipTime(time);
            if (AnimationClip::IsRotation(b.clip->tracks()[b.track].property)) {
                b.part->SetLocalRotation(b.clip->SampleRotation(b.track, clipTime));
            } else {
                b.part->SetLocalPosition(b.clip->SampleVector(b.track, clipTime));
            }
        }
        benchmark::ClobberMemory();
    }
    ReportPerCharacter(state, count, AllocationCounter::count() - before);
}
BENCHMARK(PlainSamplingLoop)->Arg(1)->Arg(10)->Arg(100);

} // namespace

BENCHMARK_MAIN();
