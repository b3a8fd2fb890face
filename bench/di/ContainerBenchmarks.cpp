/*
 * Times lookups through a chain of three containers, and the life of a short-lived container at
 * its lower end. The singleton lookup has a peer made of plain hash maps, which shows what the
 * bare walk costs. The transient and object-context benchmarks also report allocations per
 * iteration, as differences between two readings of the shared AllocationCounter.
 */
#include "bench/support/AllocationCounter.h"
#include "foundation/di/ContainerExtensions.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace {

using OrvelCore::Tools::Extensions::ContainerExtensions;

class IService {
public:
    virtual ~IService() = default;
    virtual int value() const = 0;
};

class Service : public IService {
public:
    static void Describe(Engine::ClassInfo<Service, Engine::NoBase, IService>&) {}
    int value() const override { return 1; }
};

struct Piece {
    int value = 0;
};

// The project context's container at the top, then the scene, then an object context: the lookup
// from the bottom walks the whole chain.
struct ContextChain {
    // The order of these members matters: each container takes a pointer to the one above it, and
    // destruction runs in reverse, so a child goes before its parent.
    Di::Container project{"ProjectContext"};
    Di::Container scene{"GameScene", &project};
    Di::Container room{"Room", &scene};

    ContextChain() {
        ContainerExtensions::BindDefault<Service>(project);
        project.Bind<Piece>().AsTransient();
        project.Start();
        scene.Start();
        room.Start();
    }
};

void ResolveSingletonThroughThreeLevels(benchmark::State& state) {
    ContextChain chain;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&chain.room.Resolve<IService>());
    }
}
BENCHMARK(ResolveSingletonThroughThreeLevels);

// The peer: the same walk as three maps keyed by type, the first two missing, the third holding it.
void ThreeChainedTypeIndexLookups(benchmark::State& state) {
    Service service;
    using Level = std::unordered_map<std::type_index, IService*>;
    Level project{{typeid(IService), &service}, {typeid(Piece), nullptr}};
    Level scene;
    Level room;
    // Searched from the bottom up: room and scene are empty, so each pass makes two misses and
    // then one hit in project.
    const Level* const chain[] = {&room, &scene, &project};
    for (auto _ : state) {
        IService* found = nullptr;
        for (const Level* level : chain) {
            const auto entry = level->find(typeid(IService));
            if (entry != level->end()) {
                found = entry->second;
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(ThreeChainedTypeIndexLookups);

void ResolveTransientThroughThreeLevels(benchmark::State& state) {
    auto chain = std::make_unique<ContextChain>();
    int resolved = 0;
    // Counted outside the resolutions, as the pauses are.
    std::size_t allocations = 0;
    // Allocations are added up in stretches that leave out the building of a chain. With 25,000
    // iterations, two stretches of 10,000 close inside the loop and the last 5,000 are added after
    // it.
    std::size_t since = AllocationCounter::count();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&chain->room.Resolve<Piece>());
        // Each transient stays owned by its container: start a fresh chain now and then.
        if (++resolved == 10000) {
            allocations += AllocationCounter::count() - since;
            state.PauseTiming();
            chain = std::make_unique<ContextChain>();
            resolved = 0;
            state.ResumeTiming();
            // Read again only after the new chain stands, or its own allocations would count as
            // resolutions.
            since = AllocationCounter::count();
        }
    }
    allocations += AllocationCounter::count() - since;
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ResolveTransientThroughThreeLevels);

// Id is not used in the body; it makes each instantiation a type of its own, so one container can
// hold twenty separate bindings.
template <int Id>
class RoomController : public Di::IInitializable, public Di::IDisposable {
public:
    IService* service = nullptr;
    void Initialize() override { benchmark::DoNotOptimize(service); }
    void Dispose() override { benchmark::DoNotOptimize(service); }
    static void
    Describe(Engine::ClassInfo<RoomController, Engine::NoBase, Di::IInitializable, Di::IDisposable>& c) {
        c.Inject("service", &RoomController::service);
    }
};

// The fold makes one BindDefault call per index, in order: RoomController<0> to RoomController<19>
// for the sequence used below.
template <int... Ids>
void BindControllers(Di::Container& container, std::integer_sequence<int, Ids...>) {
    (ContainerExtensions::BindDefault<RoomController<Ids>>(container), ...);
}

void CreateAndDisposeObjectContextOf20Bindings(benchmark::State& state) {
    ContextChain chain;
    // Read after the chain is built, so its allocations stay out of the average.
    const std::size_t before = AllocationCounter::count();
    for (auto _ : state) {
        // A new container under the scene on each pass; the chain's own room takes no part.
        // Binding, start, disposal and destruction all fall within the timed loop.
        Di::Container room("Room", &chain.scene);
        BindControllers(room, std::make_integer_sequence<int, 20>());
        room.Start();
        room.Dispose();
    }
    state.counters["allocations"] = benchmark::Counter(
        static_cast<double>(AllocationCounter::count() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(CreateAndDisposeObjectContextOf20Bindings);

} // namespace
