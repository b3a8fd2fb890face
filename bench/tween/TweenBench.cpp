#include "platform/tween/Ease.h"
#include "platform/tween/Runner.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// One frame of a runner with `count` live float tweens, each writing its own float; the figure of
// interest is the time per tween ("per_tween"). The tweens use the default ease, or a mix of the
// trigonometric and power eases.
void UpdateFloatTweens(benchmark::State& state, bool mixedEases) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Tween::Runner runner;
    runner.SetCapacity(static_cast<int>(count), 10);
    std::vector<float> values(count, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        float* value = &values[i];
        auto tween = runner.To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 1.0e6f);
        if (mixedEases) {
            tween.SetEase(i % 2 == 0 ? Tween::Ease::InOutCubic : Tween::Ease::InOutSine);
        }
    }
    runner.Update(0.0f, 0.0f);
    for (auto _ : state) {
        runner.Update(0.016f, 0.016f);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.counters["per_tween"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(count),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(UpdateFloatTweens, default_ease, false)->Arg(1000)->Arg(64000);
BENCHMARK_CAPTURE(UpdateFloatTweens, mixed_eases, true)->Arg(1000)->Arg(64000);

// The floor for the runner's frame: the same float tweens as plain arrays, one per field, walked in
// order. Each frame advances the time, checks the end, eases the progress with the same curve and
// writes the value through one indirect call (a function and an object), the least a runner of
// arbitrary setters can do per tween.
struct FloorTweens {
    using Write = void (*)(void* object, float value);

    std::vector<double> position;
    std::vector<float> duration;
    std::vector<double> inverseDuration;
    std::vector<Tween::Ease> ease;
    std::vector<float> start;
    std::vector<float> change;
    std::vector<Write> write;
    std::vector<void*> object;

    void Add(float* value, float end, float seconds, Tween::Ease curve) {
        position.push_back(0.0);
        duration.push_back(seconds);
        inverseDuration.push_back(1.0 / seconds);
        ease.push_back(curve);
        start.push_back(*value);
        change.push_back(end - *value);
        write.push_back([](void* target, float v) { *static_cast<float*>(target) = v; });
        object.push_back(value);
    }

    void Update(double deltaTime) {
        const std::size_t count = position.size();
        for (std::size_t i = 0; i < count; ++i) {
            const double next = std::min(position[i] + deltaTime, static_cast<double>(duration[i]));
            position[i] = next;
            const float eased = Tween::Evaluate(ease[i], static_cast<float>(next * inverseDuration[i]));
            write[i](object[i], start[i] + change[i] * eased);
        }
    }
};

void FloorFloatTweens(benchmark::State& state, bool mixedEases) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    FloorTweens tweens;
    for (std::size_t i = 0; i < count; ++i) {
        const Tween::Ease ease = !mixedEases  ? Tween::Ease::OutQuad
                                 : i % 2 == 0 ? Tween::Ease::InOutCubic
                                              : Tween::Ease::InOutSine;
        tweens.Add(&values[i], 1.0f, 1.0e6f, ease);
    }
    for (auto _ : state) {
        tweens.Update(0.016);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.counters["per_tween"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(count),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(FloorFloatTweens, default_ease, false)->Arg(1000)->Arg(64000);
BENCHMARK_CAPTURE(FloorFloatTweens, mixed_eases, true)->Arg(1000)->Arg(64000);

// Starting a float tween in the steady state: taken from the pool, set up, played one frame (which
// captures its start value) and killed back into the pool.
void StartFloatTween(benchmark::State& state) {
    Tween::Runner runner;
    float value = 0.0f;
    for (auto _ : state) {
        Tween::Tweener tween =
            runner.To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.5f);
        runner.Update(0.016f, 0.016f);
        tween.Kill();
    }
    benchmark::DoNotOptimize(value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(StartFloatTween);

// Starting a sequence of two members in the steady state.
void StartSequence(benchmark::State& state) {
    Tween::Runner runner;
    float a = 0.0f;
    float b = 0.0f;
    for (auto _ : state) {
        Tween::Sequence sequence =
            runner.NewSequence()
                .Append(runner.To([&a] { return a; }, [&a](float v) { a = v; }, 1.0f, 0.5f))
                .Join(runner.To([&b] { return b; }, [&b](float v) { b = v; }, 1.0f, 0.5f));
        runner.Update(0.016f, 0.016f);
        sequence.Kill();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(StartSequence);

} // namespace
