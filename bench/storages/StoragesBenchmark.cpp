// Storages headless: one limited storage's get-out cycle (promise, reservation, get out, add without
// animation onto a carrier, return onto the pile), the pool's warm spawn and despawn beside a new copy
// of the same template (and its destruction), the registry's return of 50 products over 20 storages,
// and one frame of a nine-place refill in flight.
#include "bench/support/AllocationsPerIteration.h"
#include "foundation/arrangers/BoundsMbChildrenArranger.h"
#include "foundation/arrangers/PredefinedChildrenArranger.h"
#include "framework/kernel/controllers/InitializeInOrderController.h"
#include "idle_arcade/IdleArcadeTypes.h"
#include "idle_arcade/products/ArrangeChildrenProductsCarrier.h"
#include "idle_arcade/products/LimitedProductStorage.h"
#include "idle_arcade/products/ProductDataConfig.h"
#include "idle_arcade/products/ProductSpawnController.h"
#include "idle_arcade/products/ProductStoragesCollection.h"
#include "idle_arcade/products/ProductStoragesController.h"
#include "idle_arcade/products/ProductView.h"
#include "idle_arcade/products/RefillAutoSpawnerToLimitedProductStorage.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/tween/Runner.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace OrvelSDK::Modules::IdleArcade::Products;
using Engine::SceneObject;
using Engine::Vector3;

// A scene's registry, one collection per room and the pool, over one kind whose template makes a bare
// product.
struct Scene {
    // Members are destroyed in reverse order: the pool and the rooms go before the registry they
    // point to, and the world goes last.
    Engine::World world;
    // The value of _dataConfig is the key under which the constructor registers the kind, so the
    // two strings must stay equal.
    Engine::Template fishTemplate{Engine::Json::Parse(R"({"name": "Fish", "components": [
        {"type": "ProductView", "fields": {"_dataConfig": "StoragesBenchmark/Fish"}}]})"),
                                  "Fish.json"};
    Engine::AssetRef<ProductDataConfig> fish;
    ProductStoragesController registry;
    std::vector<std::unique_ptr<ProductStoragesCollection>> rooms;
    ProductSpawnController pool;

    explicit Scene(int roomCount) {
        // Comes before any product is made, because the template names its component only by a
        // string.
        OrvelSDK::Modules::IdleArcade::RegisterIdleArcadeTypes();
        Engine::Assets::RegisterBuiltin("StoragesBenchmark/Fish", [] {
            auto kind = std::make_unique<ProductDataConfig>();
            kind->id = "Fish";
            return kind;
        });
        fish = Engine::Assets::Load<ProductDataConfig>("StoragesBenchmark/Fish");
        // Kind and template refer to each other, so this link is closed once the kind is loaded.
        // It stores the address of a member, as the registry links below do, so a Scene must stay
        // where it was built.
        fish->viewTemplate = OrvelCore::Game::Configs::TemplateRef<ProductView>(&fishTemplate);
        for (int i = 0; i < roomCount; ++i) {
            rooms.push_back(std::make_unique<ProductStoragesCollection>());
            // Links between objects are filled in by hand here, ahead of Construct; the pool gets
            // its registry ahead of Initialize in the same way.
            rooms.back()->productStoragesController = &registry;
            rooms.back()->Construct();
        }
        pool.productStoragesController = &registry;
        pool.Initialize();
    }

    // A crate on `places` points, with the pile it starts with.
    LimitedProductStorage* Crate(ProductStoragesCollection& room, int places, int maximum, int start) {
        SceneObject* object = SceneObject::Create("Crate");
        auto* arranger = object->AddComponent<OrvelCore::Game::Misc::PredefinedChildrenArranger>();
        std::vector<Engine::Transform*> points;
        for (int i = 0; i < places; ++i) {
            Engine::Transform* point = SceneObject::Create("Point", object->transform())->transform();
            // Places run in rows of three: place 4 lies at (1, 0, 1), and nine places make a 3 x 3
            // square.
            point->SetLocalPosition(Vector3(static_cast<float>(i % 3), 0.0f, static_cast<float>(i / 3)));
            points.push_back(point);
        }
        arranger->SetPoints(points);
        arranger->SetContainer(SceneObject::Create("Pile", object->transform())->transform());
        auto* crate = object->AddComponent<LimitedProductStorage>();
        crate->SetDataConfig(fish.get());
        crate->storagesCollection = &room;
        crate->spawnController = &pool;
        crate->SetChildrenArranger(arranger);
        crate->SetMaxAmount(maximum);
        // The kind, room, pool, arranger and maximum are all set before Construct, and the
        // starting pile is added only after it. Keep new settings above this line.
        crate->Construct();
        crate->Add(start);
        return crate;
    }
};

void BM_LimitedStorageGetOutCycle(benchmark::State& state) {
    Scene scene(1);
    LimitedProductStorage* crate = scene.Crate(*scene.rooms.front(), 9, 9, 5);
    SceneObject* back = SceneObject::Create("Back");
    auto* arranger = back->AddComponent<OrvelCore::Game::Misc::RowsUpBoundsMbChildrenArranger>();
    arranger->SetStacks(1, 5);
    auto* carrier = back->AddComponent<ArrangeChildrenProductsCarrier>();
    carrier->SetChildrenArranger(arranger);
    carrier->SetAcceptableDataConfigs({scene.fish.get()});
    for (int i = 0; i < 10; ++i) { // warm
        // The product is promised by the crate and reserved on the carrier before it moves. The
        // carrier gives it up straight after crate->GetOut, so the cycle counts on the callback
        // having run by then. The final Return restores the pile, so every pass starts from the
        // same five products.
        ProductView* product = crate->PreGetOut();
        carrier->PreAdd(product);
        crate->GetOut(*product, [carrier](ProductView* got) { carrier->Add(got, false); });
        carrier->GetOut(product);
        crate->Return(*product, false);
    }
    // Made after the warm passes, so that memory taken only on first use stays out of the allocs
    // counter.
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        ProductView* product = crate->PreGetOut();
        carrier->PreAdd(product);
        crate->GetOut(*product, [carrier](ProductView* got) { carrier->Add(got, false); });
        carrier->GetOut(product);
        crate->Return(*product, false);
        benchmark::DoNotOptimize(product);
    }
}
BENCHMARK(BM_LimitedStorageGetOutCycle);

void BM_PoolWarmSpawnAndDespawn(benchmark::State& state) {
    Scene scene(1);
    SceneObject* hand = SceneObject::Create("Hand");
    // Leaves one product in the pool, so the timed Spawn has one to reuse instead of copying the
    // template.
    scene.pool.Despawn(*scene.pool.Spawn(*scene.fish, hand->transform()));
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        ProductView* product = scene.pool.Spawn(*scene.fish, hand->transform());
        scene.pool.Despawn(*product);
        benchmark::DoNotOptimize(product);
    }
}
BENCHMARK(BM_PoolWarmSpawnAndDespawn);

// The peer: a new copy of the template per use, destroyed at the end of its frame.
void BM_NewCopyPerUse(benchmark::State& state) {
    Scene scene(1);
    SceneObject* hand = SceneObject::Create("Hand");
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        SceneObject* copy = Engine::Instantiate(scene.fishTemplate, hand->transform());
        Engine::Destroy(copy);
        // Destruction waits for the end of the frame, so without this step the copies would pile
        // up under the hand. The step's own cost is part of the figure.
        scene.world.Step(0.02f);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_NewCopyPerUse);

void BM_RegistryReturnOf50Over20Storages(benchmark::State& state) {
    Scene scene(4);
    std::vector<LimitedProductStorage*> crates;
    std::vector<ProductView*> carried;
    for (int i = 0; i < 20; ++i) {
        // Storage i goes to room i % 4, so each of the four rooms gets five storages, each
        // starting with three products.
        crates.push_back(scene.Crate(*scene.rooms[static_cast<std::size_t>(i % 4)], 9, -1, 3));
    }
    // 50 products of ten of the storages in the character's hands, in a mixed order.
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 10; ++i) {
            // Only storages with even numbers give products, which puts all the owners in rooms 0
            // and 2; the other storages are there for the registry to search past.
            LimitedProductStorage* crate = crates[static_cast<std::size_t>(i * 2)];
            // Each storage used gives five products but starts with three, so it runs empty after
            // three rounds and is topped up in the fourth, ending with one on its pile.
            if (crate->count() == 0) {
                crate->Add(3);
            }
            ProductView* product = crate->PreGetOut();
            // No callback is needed: the pointers kept in carried stand in for the hands.
            crate->GetOut(*product, {});
            carried.push_back(product);
        }
    }
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        scene.registry.Return(carried, false);
        // Takes the same 50 products out again so that the next pass has them to return. Pausing
        // stops the clock but not the allocation counter, so allocs covers this part as well.
        state.PauseTiming();
        for (ProductView* product : carried) {
            for (LimitedProductStorage* crate : crates) {
                if (crate->IsOwnerOf(*product)) {
                    // The promised product is ignored, since GetOut is told which one to take.
                    // This way carried keeps its pointers and their order from pass to pass.
                    crate->PreGetOut();
                    crate->GetOut(*product, {});
                    break;
                }
            }
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RegistryReturnOf50Over20Storages);

// One frame while nine refill products rise onto a crate; beside it the same frame of an empty crate.
void RefillFrame(benchmark::State& state, bool refilling) {
    Scene scene(1);
    OrvelCore::Game::Controllers::InitializeInOrderController start;
    start.Initialize();
    LimitedProductStorage* crate = scene.Crate(*scene.rooms.front(), 9, 9, 9);
    auto* refill = crate->sceneObject()->AddComponent<RefillAutoSpawnerToLimitedProductStorage>();
    // The crate is already full with nine products, so the refill must add none at its start.
    refill->SetSpawnAmountAtStart(0);
    refill->initializeInOrderController = &start;
    refill->Construct();
    // Empties the crate between PrepareToGetOut and FinishGetOut. A refill starts once the last
    // request is finished; for the case without refill, one extra request is left open on each
    // call, so the count does not fall to zero and the crate stays empty.
    auto emptyAndRefill = [&] {
        crate->PrepareToGetOut({});
        for (int i = 0; i < 9; ++i) {
            ProductView* product = crate->PreGetOut();
            crate->GetOut(*product, {});
            // The products go back to the pool, where the refill's spawns can take them up again.
            scene.pool.Despawn(*product);
        }
        if (refilling) {
            crate->FinishGetOut();
        } else {
            ++crate->getOutRequestsAmount; // held open: no refill
            crate->FinishGetOut();
        }
    };
    emptyAndRefill();
    // Runs the first 0.1 s untimed, so that measuring begins with the flights under way.
    scene.world.Step(0.1f);
    AllocationsPerIteration allocations(state);
    int frames = 0;
    for (auto _ : state) {
        scene.world.Step(0.02f);
        // Twenty frames of 0.02 s are 0.4 s of flight; the first round has had 0.5 s with the step
        // above.
        if (++frames == 20) { // the refill stays in flight: start another before this one lands
            state.PauseTiming();
            frames = 0;
            Tween::Runner::of(*crate).KillAll(true); // the flights land
            // Clears whatever has landed and lays a fresh pile of nine, because emptyAndRefill
            // takes out exactly nine. Both cases go through the same reset, so their frames stay
            // comparable.
            crate->DespawnAll();
            crate->Add(9);
            emptyAndRefill();
            state.ResumeTiming();
        }
    }
}
void BM_RefillFrameInFlight(benchmark::State& state) {
    RefillFrame(state, true);
}
BENCHMARK(BM_RefillFrameInFlight);
void BM_FrameWithoutRefill(benchmark::State& state) {
    RefillFrame(state, false);
}
BENCHMARK(BM_FrameWithoutRefill);

} // namespace

// Defines main, so it must stand outside the unnamed namespace.
BENCHMARK_MAIN();
