// The particle-effect stack's spawn-and-return cycle with its pools warm, against making and
// destroying a copy of the same effect each time (what the pools save). Each benchmark reports the
// heap allocations per cycle ("allocs/cycle").
#include "bench/support/AllocationCounter.h"
#include "foundation/di/ContainerAddonTypes.h"
#include "framework/kernel/controllers/VfxStack.h"
#include "framework/kernel/installers/OrvelCoreVFXStackInstaller.h"
#include "platform/di/Container.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/RenderTypes.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using OrvelCore::Game::Controllers::VfxStack;
using OrvelCore::Game::Installers::SceneContext::OrvelCoreVFXStackInstaller;

constexpr const char* effect = R"({"object": {"name": "GemVFX", "components": [
    {"type": "ParticleSystem", "fields": {"_duration": 0.5, "_startLifetime": 0.2, "_playOnAwake": true,
                                          "_stopAction": "Callback"}},
    {"type": "ParticleSystemMemoryPoolItem"}]}})";

// A world with the effect template in its resources and a scene container with the effect stack.
class EffectScene {
public:
    EffectScene() {
        Engine::RegisterRenderTypes();
        OrvelCore::Tools::ContainerAddons::RegisterContainerAddonTypes();
        _root = std::filesystem::temp_directory_path() / ("ov-bench-pools-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_root / "Resources" / "VFX");
        std::ofstream(_root / "Resources" / "VFX" / "GemVFX.json") << effect;
        Engine::Assets::SetRoot(_root);
        Engine::Resources::SetRoot({});
        auto* installer =
            Engine::SceneObject::Create("Installers")->AddComponent<OrvelCoreVFXStackInstaller>();
        installer->_bindAllFromResources = true;
        installer->InstallBindings(container);
        container.Start();
        stack = &container.Resolve<VfxStack>();
    }
    ~EffectScene() {
        world.Shutdown();
        Engine::Assets::SetRoot({});
        std::filesystem::remove_all(_root);
    }

    // One effect played and stopped: it returns to its pool through its stop callback.
    void Cycle() {
        VfxStack::Item* item = stack->Spawn("GemVFX", {1.0f, 0.0f, 2.0f});
        item->particleSystem()->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        benchmark::DoNotOptimize(item);
    }

    Engine::World world;
    Di::Container container{"GameScene"};
    VfxStack* stack = nullptr;

private:
    std::filesystem::path _root;
};

void ReportAllocations(benchmark::State& state, std::size_t before) {
    const std::size_t made = AllocationCounter::count() - before;
    state.counters["allocs/cycle"] =
        benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
}

void SpawnAndReturnPooledEffect(benchmark::State& state) {
    EffectScene scene;
    for (int warm = 0; warm < 16; ++warm) {
        scene.Cycle();
    }
    const std::size_t before = AllocationCounter::count();
    for (auto _ : state) {
        scene.Cycle();
    }
    ReportAllocations(state, before);
    if (scene.stack->GetPool("GemVFX")->numTotal() != 1) {
        state.SkipWithError("the pool grew: an effect did not come back");
    }
}
BENCHMARK(SpawnAndReturnPooledEffect);

// The peer: a new copy of the effect template for each play, destroyed at once when it stops.
void InstantiateAndDestroyEffect(benchmark::State& state) {
    EffectScene scene;
    Engine::Template* source = Engine::Resources::Load<Engine::Template>("VFX/GemVFX").get();
    const std::size_t before = AllocationCounter::count();
    for (auto _ : state) {
        Engine::SceneObject* copy = Engine::Instantiate(*source);
        copy->transform()->SetPosition({1.0f, 0.0f, 2.0f});
        copy->GetComponent<Engine::ParticleSystem>()->Stop(
            true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        scene.world.DestroyImmediate(copy);
    }
    ReportAllocations(state, before);
}
BENCHMARK(InstantiateAndDestroyEffect);

} // namespace
