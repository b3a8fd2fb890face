// The interaction engine of a standing character with 50 item colliders inside its sensor: a
// physics step of their stay events, the surround scan at a stop into one hub of instant items and
// into three timed items whose pop-ups the pool has ready, each beside a plain loop of the filters'
// arithmetic over 50 entries (the floor).
#include "bench/support/AllocationCounter.h"
#include "bench/support/AllocationsPerIteration.h"
#include "idle_arcade/test_support/InteractionScene.h"
#include "platform/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

using namespace IdleArcadeTesting;
using Engine::Vector3;

constexpr int kColliders = 50;

// 50 items around the character inside its sensor; the first `timed` of them timed with priority 2,
// the others with the options given.
std::unique_ptr<InteractionScene> SceneWithItems(const ItemOptions& others, int timed) {
    auto scene = std::make_unique<InteractionScene>();
    // The sensor ball is one of the colliders the scan reports.
    for (int index = 0; index + 1 < kColliders; ++index) {
        const float angle = static_cast<float>(index) * 0.125f;
        const Vector3 at(0.6f * std::cos(angle), 0.0f, 0.6f * std::sin(angle));
        ItemOptions options = others;
        if (index < timed) {
            options = ItemOptions{.priority = 2};
        }
        RecordingItem* item = scene->Item("Item", at, options);
        item->journal = nullptr;
    }
    scene->Step(2);
    return scene;
}

// One physics step while the character has stood past the timeout and its items were worked.
void StayEventsOfFiftyColliders(benchmark::State& state) {
    std::unique_ptr<InteractionScene> scene = SceneWithItems({.instant = true, .continued = true}, 0);
    scene->moving->StopMoving();
    scene->RunFor(1.5f);
    Physics::PhysicsWorld& physics = Physics::PhysicsWorld::of(*scene->sensor);
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        physics.Simulate(InteractionScene::kStep);
    }
}
BENCHMARK(StayEventsOfFiftyColliders);

// The same step with the controller gone: what the physics costs by itself.
void SameStepWithoutTheController(benchmark::State& state) {
    std::unique_ptr<InteractionScene> scene = SceneWithItems({.instant = true, .continued = true}, 0);
    scene->controller->Dispose();
    scene->RunFor(0.1f);
    Physics::PhysicsWorld& physics = Physics::PhysicsWorld::of(*scene->sensor);
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        physics.Simulate(InteractionScene::kStep);
    }
}
BENCHMARK(SameStepWithoutTheController);

// The stop: the scan, the filters and the hub; the start of moving that clears it is not timed.
// With pop-ups, the frames after the start let them disappear into the pool, so each stop finds them
// ready.
void StopScan(benchmark::State& state, int timed) {
    std::unique_ptr<InteractionScene> scene = SceneWithItems(
        timed > 0 ? ItemOptions{.priority = 1} : ItemOptions{.instant = true, .continued = true}, timed);
    auto reset = [&scene, timed] {
        scene->moving->StartMoving();
        if (timed > 0) {
            scene->RunFor(0.4f);
        }
    };
    scene->moving->StopMoving();
    reset();
    AllocationsPerIteration allocations(state);
    std::size_t stopAllocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::count();
        scene->moving->StopMoving();
        stopAllocations += AllocationCounter::count() - before;
        state.PauseTiming();
        reset();
        state.ResumeTiming();
    }
    // "allocs" counts the whole cycle with its untimed frames; this the stop's own.
    state.counters["allocs/stop"] =
        benchmark::Counter(static_cast<double>(stopAllocations), benchmark::Counter::kAvgIterations);
    state.counters["popUps"] = static_cast<double>(scene->pool.activeCount());
}
void StopScanIntoOneHubOfInstantItems(benchmark::State& state) {
    StopScan(state, 0);
}
BENCHMARK(StopScanIntoOneHubOfInstantItems);
void StopScanIntoThreeTimedItemsWithWarmPopUps(benchmark::State& state) {
    StopScan(state, 3);
}
BENCHMARK(StopScanIntoThreeTimedItemsWithWarmPopUps);

// The floor: the filters' arithmetic over 50 plain entries (enabled, accepting, top priority, first
// instant), as a plain loop.
void FloorFiltersOverFiftyEntries(benchmark::State& state) {
    struct Entry {
        bool enabled = true;
        bool accepts = true;
        bool instant = false;
        int priority = 1;
    };
    std::array<Entry, kColliders> entries{};
    for (int index = 0; index < kColliders; ++index) {
        entries[static_cast<std::size_t>(index)].priority = index % 3;
        entries[static_cast<std::size_t>(index)].instant = index % 7 == 0;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(entries.data());
        int top = -1;
        int firstInstant = -1;
        for (int index = 0; index < kColliders; ++index) {
            const Entry& entry = entries[static_cast<std::size_t>(index)];
            if (!entry.enabled || !entry.accepts) {
                continue;
            }
            if (entry.priority > top) {
                top = entry.priority;
                firstInstant = -1;
            }
            if (entry.priority == top && entry.instant && firstInstant < 0) {
                firstInstant = index;
            }
        }
        benchmark::DoNotOptimize(top);
        benchmark::DoNotOptimize(firstInstant);
    }
}
BENCHMARK(FloorFiltersOverFiftyEntries);

} // namespace
