// A back stack of 50 products: the 50th reservation and add (its end pose and jump started), one
// frame with 50 jumps under way, the bottom product taken out (the 49 above slide down) and a layout
// of the 50 children, beside a floor: a plain loop of the same stacking arithmetic into the same
// transforms. Allocations per add are counted after a warm-up.
#include "bench/support/AllocationCounter.h"
#include "foundation/arrangers/BoundsMbChildrenArranger.h"
#include "foundation/bounds/BoundsMB.h"
#include "idle_arcade/products/ArrangeChildrenProductsCarrier.h"
#include "idle_arcade/products/ProductDataConfig.h"
#include "idle_arcade/products/ProductView.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace OrvelSDK::Modules::IdleArcade::Products;
using Engine::SceneObject;
using Engine::Vector3;

constexpr int kStack = 50;

// A stack of one column of unit boxes on a carrier of unlimited capacity.
struct Stack {
    Engine::World world;
    ProductDataConfig wood;
    OrvelCore::Game::Misc::RowsUpBoundsMbChildrenArranger* arranger = nullptr;
    ArrangeChildrenProductsCarrier* carrier = nullptr;
    std::vector<ProductView*> products;

    // Ends the moves under way and runs a frame, in which the runner drops the ended tweens.
    void Settle() {
        world.Service<Tween::Runner>().KillAll();
        world.Step(0.02f);
    }

    explicit Stack(int carried) {
        wood.id = "Wood";
        SceneObject* back = SceneObject::Create("Back");
        arranger = back->AddComponent<OrvelCore::Game::Misc::RowsUpBoundsMbChildrenArranger>();
        arranger->SetStacks(1, kStack);
        carrier = back->AddComponent<ArrangeChildrenProductsCarrier>();
        carrier->SetChildrenArranger(arranger);
        carrier->SetAcceptableDataConfigs({&wood});
        for (int i = 0; i < kStack; ++i) {
            SceneObject* object = SceneObject::Create("Wood");
            object->AddComponent<OrvelCore::Game::Misc::BoundsMB>()->SetSize(Vector3(1.0f));
            auto* product = object->AddComponent<ProductView>();
            product->SetDataConfig(&wood);
            products.push_back(product);
            if (i < carried) {
                carrier->Add(product, false);
            }
        }
    }
};

void BM_StackFiftiethReservationAndAdd(benchmark::State& state) {
    Stack stack(kStack - 1);
    ProductView* last = stack.products.back();
    std::size_t allocations = 0;
    std::size_t adds = 0;
    int warmUp = 10;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::count();
        stack.carrier->PreAdd(last);
        stack.carrier->Add(last, true);
        if (warmUp > 0) {
            --warmUp;
        } else {
            allocations += AllocationCounter::count() - before;
            ++adds;
        }
        state.PauseTiming();
        // The jump and the turn end, so that the next add starts from a quiet stack.
        stack.Settle();
        stack.carrier->GetOut(last);
        state.ResumeTiming();
    }
    state.counters["allocations/add"] =
        adds > 0 ? static_cast<double>(allocations) / static_cast<double>(adds) : 0.0;
}
BENCHMARK(BM_StackFiftiethReservationAndAdd);

void BM_StackFrameOfFiftyJumps(benchmark::State& state) {
    Stack stack(0);
    for (ProductView* product : stack.products) {
        Tween::LocalJump(*product->transform(), Vector3(0, 10, 0), 1.0f, 1, 1.0e6f);
    }
    stack.world.Step(0.02f);
    for (auto _ : state) {
        stack.world.Step(0.02f);
    }
}
BENCHMARK(BM_StackFrameOfFiftyJumps);

void BM_StackEmptyFrame(benchmark::State& state) {
    Stack stack(0);
    stack.world.Step(0.02f);
    for (auto _ : state) {
        stack.world.Step(0.02f);
    }
}
BENCHMARK(BM_StackEmptyFrame);

void BM_StackBottomProductOut(benchmark::State& state) {
    Stack stack(kStack);
    std::size_t allocations = 0;
    for (auto _ : state) {
        ProductView* bottom = stack.carrier->products().front().get();
        const std::size_t before = AllocationCounter::count();
        stack.carrier->GetOut(bottom);
        allocations += AllocationCounter::count() - before;
        state.PauseTiming();
        // The 49 slides end, so that each take-out starts from a settled stack.
        stack.Settle();
        stack.carrier->Add(bottom, false);
        state.ResumeTiming();
    }
    state.counters["allocations/out"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StackBottomProductOut);

void BM_StackLayout(benchmark::State& state) {
    Stack stack(kStack);
    for (auto _ : state) {
        stack.arranger->Validate();
    }
}
BENCHMARK(BM_StackLayout);

// The floor: the same stacking arithmetic over the same boxes into the same transforms.
void BM_StackLayoutFloor(benchmark::State& state) {
    Stack stack(kStack);
    std::vector<Engine::Transform*> children;
    std::vector<OrvelCore::Game::Misc::BoundsMB*> boxes;
    for (ProductView* product : stack.products) {
        children.push_back(product->transform());
        boxes.push_back(product->bounds());
    }
    for (auto _ : state) {
        float y = 0.0f;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Engine::Bounds box = boxes[i]->ToBounds();
            children[i]->SetLocalPosition(Vector3(0.0f, y + box.size().y / 2.0f - box.center().y, 0.0f));
            y += box.size().y;
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StackLayoutFloor);

} // namespace

BENCHMARK_MAIN();
