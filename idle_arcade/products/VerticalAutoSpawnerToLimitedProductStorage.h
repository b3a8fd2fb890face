#pragma once

#include "foundation/behaviours/InjCoreBehaviourWithValidate.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routines/Routine.h"
#include "platform/tween/Handle.h"

#include <memory>

namespace OrvelCore::Game::Balance {
class FloatValueProvider;
class SetFloatValueProvider;
} // namespace OrvelCore::Game::Balance
namespace OrvelCore::Game::Controllers {
class InitializeInOrderController;
class RoutineRunner;
} // namespace OrvelCore::Game::Controllers

namespace OrvelSDK::Modules::IdleArcade::Products {

class IProductStorageUnitView;
class LimitedProductStorage;

// Produces one product at a time for the limited storage beside it, once its unit is paid for: a
// charge over the spawn time (shown through a value provider), then the product drops in from above
// onto its place. A full storage or a disabled spawner pauses it, looked at again every 0.5 s.
class VerticalAutoSpawnerToLimitedProductStorage
    : public OrvelCore::Game::Core::InjCoreBehaviourWithValidate {
public:
    static constexpr int initializeOrder = 1000;

    static void Describe(Engine::ClassInfo<VerticalAutoSpawnerToLimitedProductStorage,
                                           OrvelCore::Game::Core::InjCoreBehaviourWithValidate>& c);

    OrvelCore::Game::Controllers::InitializeInOrderController* initializeInOrderController = nullptr;
    OrvelCore::Game::Controllers::RoutineRunner* routineRunner = nullptr;
    // True while a product is being produced.
    bool preparingToSpawn = false;

    float spawnTime();
    bool UseValueProviderForSpawnTime() const { return _useValueProviderForSpawnTime; }

    // Authored settings.
    void SetSpawnTime(float seconds) {
        _useValueProviderForSpawnTime = false;
        _spawnTime = seconds;
    }
    void SetChargeValueProvider(OrvelCore::Game::Balance::SetFloatValueProvider* provider);
    void SetStart(int amount, bool sequential) {
        _spawnAmountAtStart = amount;
        _sequentialSpawnAtStart = sequential;
    }
    void SetAutoRun(bool value) { _autoRun = value; }

    // Registers its start-up when it runs by itself.
    void Construct() override;
    // Without a unit view, or with a paid unit, at once (with a random offset); else on the first
    // payment, without it.
    void Initialize();
    void Run(bool startDelay);
    // A product onto the next place, dropping in when animated; the sequence ends on the pile.
    Tween::Sequence Spawn(bool animate);
    void Spawn(int amount);
    void SpawnToMax();

protected:
    void OnDestroy() override;

private:
    LimitedProductStorage* productStorage();
    IProductStorageUnitView* unitView();
    Engine::Routine RunSpawning(bool startDelay);
    bool Paused();

    bool _useValueProviderForSpawnTime = false;
    float _spawnTime = 0.0f;
    Engine::Ref<OrvelCore::Game::Balance::FloatValueProvider> _spawnTimeProvider;
    bool _autoRun = true;
    Engine::Ref<OrvelCore::Game::Balance::SetFloatValueProvider> _chargeValueProvider;
    int _spawnAmountAtStart = -1;
    bool _sequentialSpawnAtStart = false;
    Engine::Ref<LimitedProductStorage> _productStorageCached;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
