#pragma once

#include "foundation/behaviours/InjCoreBehaviourWithValidate.h"
#include "foundation/signals/TheSignal.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

#include <memory>

namespace OrvelCore::Game::Controllers {
class InitializeInOrderController;
}

namespace OrvelSDK::Modules::IdleArcade::Products {

class IProductStorageUnitView;
class LimitedProductStorage;

// Fills the limited storage beside it once its unit is paid for, then tops it up to its maximum each
// time the last character has finished taking from it, the new products rising in 0.05 s apart.
class RefillAutoSpawnerToLimitedProductStorage : public OrvelCore::Game::Core::InjCoreBehaviourWithValidate {
public:
    static constexpr int initializeOrder = 1000;

    static void Describe(Engine::ClassInfo<RefillAutoSpawnerToLimitedProductStorage,
                                           OrvelCore::Game::Core::InjCoreBehaviourWithValidate>& c);

    OrvelCore::Game::Controllers::InitializeInOrderController* initializeInOrderController = nullptr;

    void SetSpawnAmountAtStart(int amount) { _spawnAmountAtStart = amount; }
    int spawnAmountAtStart() const { return _spawnAmountAtStart; }

    // Registers its start-up.
    void Construct() override;
    // Runs once the unit is paid for; without a unit view at once, with a warning.
    void Initialize();
    void Run();
    // A product from the storage's pool onto its next place, at once or rising in after the delay.
    void Spawn(bool animate, float delay);

protected:
    void OnDestroy() override;

private:
    LimitedProductStorage* productStorage();
    IProductStorageUnitView* unitView();
    void OnGetOutComplete();

    float _refillDelayPerProduct = 0.1f;
    int _spawnAmountAtStart = -1;
    bool _sequentialSpawnAtStart = false;
    Engine::Ref<LimitedProductStorage> _productStorageCached;
    // Read by the handlers it leaves on the unit's and the storage's signals: they end with it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
