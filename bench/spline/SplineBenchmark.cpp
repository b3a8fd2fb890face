/*
 * Times spline work at three depths: a bare curve sample, the path component's evaluation, and a
 * whole world step with a rider on the path; a fourth case times rebuilding the curve itself. All
 * of them share one closed loop of 16 points, so their figures can be set side by side. Set-up
 * stays ahead of the timed loops, and where allocations are counted the counter is made last, so
 * that building the scene is not part of the figure.
 */
#include "bench/support/AllocationsPerIteration.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/reactive/ScopedSubscription.h"
#include "platform/spline/Curve.h"
#include "platform/spline/SplinePath.h"
#include "platform/spline/SplineRider.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using Engine::Vector3;

// A shark's round: 16 points on a wobbly circle.
std::vector<Vector3> Loop() {
    std::vector<Vector3> points;
    for (int i = 0; i < 16; ++i) {
        const float angle = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / 16.0f;
        // The radius swings between 17 and 23 three times a turn: i = 4 gives (0, 0, 17) and i =
        // 12 gives (0, 0, -23). The first point is not repeated at the end; the closed flag joins
        // the loop.
        const float radius = 20.0f + 3.0f * std::sin(3.0f * angle);
        points.emplace_back(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
    }
    return points;
}

// The curve alone, in its own space: the floor of Evaluate.
void CurveSample(benchmark::State& state) {
    const std::vector<Vector3> points = Loop();
    Spline::Curve curve;
    curve.Build(points, true, Spline::CurveType::CatmullRom, 0.5f, 16);
    float fraction = 0.0f;
    for (auto _ : state) {
        // 73 steps add up to about 1.0001, so each lap starts a little further on than the last
        // and the samples do not settle on the same 73 places.
        fraction += 0.0137f;
        if (fraction > 1.0f) {
            fraction -= 1.0f;
        }
        benchmark::DoNotOptimize(curve.Sample(fraction));
    }
}
BENCHMARK(CurveSample);

void Evaluate(benchmark::State& state) {
    Engine::World world;
    auto* path = Engine::SceneObject::Create("Path")->AddComponent<Spline::SplinePath>();
    path->SetClosed(true);
    path->SetPoints(Loop());
    double percent = 0.0;
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        percent += 0.0137;
        if (percent > 1.0) {
            percent -= 1.0;
        }
        benchmark::DoNotOptimize(path->Evaluate(percent));
    }
}
BENCHMARK(Evaluate);

// One frame's Update of a rider with two triggers on its path, beyond the frame itself: the
// frame with the rider not following is measured alongside.
void RiderFrame(benchmark::State& state) {
    Engine::World world;
    auto* path = Engine::SceneObject::Create("Path")->AddComponent<Spline::SplinePath>();
    path->SetClosed(true);
    path->SetPoints(Loop());
    path->triggerGroups.push_back({"boats", {{"sell", 0.3, true}, {"end", 1.0, true}}});
    int crossings = 0;
    // The lambdas write to crossings by reference. It is declared earlier, so it outlives both
    // subscriptions.
    Reactive::ScopedSubscription sell =
        path->OnTrigger(0, 0, [&](Spline::SplineRider* const&) { ++crossings; });
    Reactive::ScopedSubscription end =
        path->OnTrigger(0, 1, [&](Spline::SplineRider* const&) { ++crossings; });
    auto* rider = Engine::SceneObject::Create("Boat")->AddComponent<Spline::SplineRider>();
    rider->path = path;
    rider->wrap = Spline::Wrap::Loop;
    rider->followSpeed = 30.0f;
    rider->follow = state.range(0) != 0;
    // One step ahead of the counter keeps whatever only a first step does out of the figures.
    world.Step(1.0f / 60.0f);
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
    }
    // A plain total that grows with the number of iterations, not a rate.
    state.counters["crossings"] = crossings;
}
BENCHMARK(RiderFrame)->ArgName("following")->Arg(0)->Arg(1);

void BuildTable(benchmark::State& state) {
    const std::vector<Vector3> points = Loop();
    // One curve is rebuilt on every pass, so this is the cost of a rebuild, not of a fresh object.
    Spline::Curve curve;
    for (auto _ : state) {
        curve.Build(points, true, Spline::CurveType::CatmullRom, 0.5f, 16);
        benchmark::DoNotOptimize(curve.length());
    }
}
BENCHMARK(BuildTable);

} // namespace
