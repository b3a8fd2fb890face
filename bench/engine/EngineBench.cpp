/*
 * Times basic engine operations: stepping a frame with many behaviours or routines, finding a
 * component, composing a world position and reading a handle. Each benchmark builds its own world
 * and objects before its loop, so setup is not timed. The two frame benchmarks run with 100 and
 * 1000 items and report items per second.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"

namespace {

class Ticker : public Engine::Behaviour {
public:
    long ticks = 0;

protected:
    void Update() override { ++ticks; }
};

// N only makes the types distinct, so several fillers can sit on one object without being a
// Ticker.
template <int N>
class Filler : public Engine::Component {};

// One frame of a world with n behaviours that each count their updates.
void BM_FrameWithBehaviours(benchmark::State& state) {
    Engine::World world;
    // A fixed step far longer than a frame: at 1/60 per frame, about 60,000 frames add up to one.
    world.clock().fixedDeltaTime = 1000.0f;
    for (int i = 0; i < state.range(0); ++i) {
        Engine::SceneObject::Create("Ticker")->AddComponent<Ticker>();
    }
    world.RunFrames(1);
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(100)->Arg(1000);

// Never finishes, so the number of waiting routines stays the same; without the co_await the loop
// would never hand control back.
Engine::Routine Forever() {
    while (true) {
        co_await Engine::NextFrame{};
    }
}

// One frame of a world with n routines waiting for the next frame.
void BM_FrameWithRoutines(benchmark::State& state) {
    Engine::World world;
    world.clock().fixedDeltaTime = 1000.0f;
    auto* host = Engine::SceneObject::Create("Host")->AddComponent<Ticker>();
    for (int i = 0; i < state.range(0); ++i) {
        host->StartRoutine(Forever());
    }
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithRoutines)->Arg(100)->Arg(1000);

// GetComponent of the last of eight components.
void BM_GetComponent(benchmark::State& state) {
    Engine::World world;
    Engine::SceneObject* object = Engine::SceneObject::Create("Many");
    object->AddComponent<Filler<1>>();
    object->AddComponent<Filler<2>>();
    object->AddComponent<Filler<3>>();
    object->AddComponent<Filler<4>>();
    object->AddComponent<Filler<5>>();
    object->AddComponent<Filler<6>>();
    object->AddComponent<Ticker>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(object->GetComponent<Ticker>());
    }
}
BENCHMARK(BM_GetComponent);

// World position of an object five levels deep.
void BM_WorldPositionFiveDeep(benchmark::State& state) {
    Engine::World world;
    Engine::Transform* current = nullptr;
    for (int i = 0; i < 5; ++i) {
        // The first object gets a null parent; each later one hangs under the one before, so
        // current ends as the deepest.
        current = Engine::SceneObject::Create("Level", current)->transform();
        current->SetLocalPosition({1, 0, 0});
        // The turns add up down the chain: the fifth object's offset is turned by 4 x 30 = 120
        // degrees, so the offsets don't simply sum to (5, 0, 0).
        current->SetLocalEulerAngles({0, 30, 0});
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(current->position());
    }
}
BENCHMARK(BM_WorldPositionFiveDeep);

// Reading through a handle.
void BM_RefGet(benchmark::State& state) {
    Engine::World world;
    Engine::Ref<Ticker> handle(Engine::SceneObject::Create("T")->AddComponent<Ticker>());
    for (auto _ : state) {
        benchmark::DoNotOptimize(handle.get());
    }
}
BENCHMARK(BM_RefGet);

} // namespace
