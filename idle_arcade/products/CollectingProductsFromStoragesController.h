#pragma once

#include "framework/kernel/controllers/ControllerInternal.h"
#include "idle_arcade/declarations/IASgnl.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routines/Routine.h"

#include <cstdint>
#include <map>
#include <memory>

namespace OrvelCore::Game::Misc {
class EngineEventProvider;
}
namespace OrvelSDK::Modules::IdleArcade::Characters {
class InteractorCharacterModel;
}

namespace OrvelSDK::Modules::IdleArcade::Products {

class InteractorCharacterProductCarriersController;
class ProductStorage;
class ProductsCarrier;

// Loads one character from the storages it stands at: one routine per storage on the engine's
// routine host, following the storage's get-out protocol and the carrier's reserve-then-add rule,
// one product per pace until the character walks away, its stack is full ("Max") or it has enough
// of the kind ("Enough"). The walk away hands unfinished reservations back and releases the storage.
class CollectingProductsFromStoragesController : public OrvelCore::Game::Controllers::ControllerInternal {
public:
    using Interactor = Characters::InteractorCharacterModel;

    static void Describe(Engine::ClassInfo<CollectingProductsFromStoragesController,
                                           OrvelCore::Game::Controllers::ControllerInternal>& c);

    Interactor* interactor = nullptr;
    Engine::Ref<OrvelCore::Game::Misc::EngineEventProvider> engineEventProvider;
    InteractorCharacterProductCarriersController* productCarriersController = nullptr;
    // Raise the full and enough signals.
    bool allowDispatchMax = true;

    // Hears the storage signals on its hub until its context ends.
    void Construct() override;
    void Dispose() override;

    void OnInteract(Interactor* character, ProductStorage* storage);
    void OnStopInteraction(Interactor* character, ProductStorage* storage);
    // At the carrier's position on the ground.
    void DispatchMax(ProductsCarrier& carrier);
    void DispatchEnough(ProductsCarrier& carrier);

    bool IsGettingOutFrom(const ProductStorage& storage) const {
        return _gettingOutRoutines.contains(&storage);
    }

private:
    struct GettingOut {
        Engine::RoutineHandle routine;
        std::uint64_t id = 0;
        // Set once the routine asked the storage to prepare: only then is there a request to finish.
        std::shared_ptr<bool> prepared = std::make_shared<bool>(false);
    };

    Engine::Routine GettingOutRoutine(Engine::Ref<ProductStorage> storage,
                                      Engine::Ref<ProductsCarrier> carrier, int left, std::uint64_t id,
                                      std::shared_ptr<bool> prepared);
    // Whether that routine is still the one recorded for the storage.
    bool IsRecorded(const ProductStorage* storage, std::uint64_t id) const;

    std::map<const ProductStorage*, GettingOut> _gettingOutRoutines;
    std::uint64_t _nextId = 1;
    IASgnl::ProductStorageSignals::Interact::CallbackPtr _interactCallback;
    IASgnl::ProductStorageSignals::StopInteraction::CallbackPtr _stopCallback;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
