#pragma once

#include "foundation/signals/TheSignal.h"
#include "foundation/tools/ActionPermissionAuditor.h"
#include "framework/kernel/controllers/ControllerInternal.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routines/Routine.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace OrvelCore::Game::Misc {
class EngineEventProvider;
}
namespace OrvelSDK::Modules::IdleArcade::Characters {
class InteractorCharacterModel;
class InteractorCharacterView;
} // namespace OrvelSDK::Modules::IdleArcade::Characters

namespace OrvelSDK::Modules::IdleArcade::Products {

class CollectingModule;
class ProductDataConfig;
class ProductView;

// The kinds a unit may be filled with at start.
class IProductsAvailabilityProvider {
public:
    virtual ~IProductsAvailabilityProvider() = default;
    virtual std::vector<const ProductDataConfig*> GetAvailableProducts() = 0;
};

// Moves the products of the characters standing at a unit onto its carriers, one routine per
// character on the engine's routine host: a step at once, then a step per wait, until the character
// has nothing more the unit takes. A full unit tells the player once ("Max") while it stands there.
class CollectingModuleController : public OrvelCore::Game::Controllers::ControllerInternal {
public:
    using Interactor = Characters::InteractorCharacterModel;

    static void Describe(
        Engine::ClassInfo<CollectingModuleController, OrvelCore::Game::Controllers::ControllerInternal>& c);

    Engine::Ref<OrvelCore::Game::Misc::EngineEventProvider> engineEventProvider;
    IProductsAvailabilityProvider* productsAvailabilityProvider = nullptr;
    OrvelSignals::TheSignal<> onInteract;
    OrvelSignals::TheSignal<> onStopInteract;
    OrvelSignals::TheSignal<ProductView*, bool> onCollectProductStart;
    OrvelSignals::TheSignal<Interactor*> onCollectProductStartInteractor;
    OrvelSignals::TheSignal<ProductView*, bool> onCollectProductComplete;
    OrvelSignals::TheSignal<> onDoneTakingOut;
    bool dispatchMax = false;
    bool allowToCollect = true;
    OrvelCore::Game::Misc::ActionPermissionAuditor takingOutBlock;

    CollectingModule* module() const { return _module.get(); }
    void SetModule(CollectingModule* value);
    // After SetModule: forgets every routine and switches on the object of the unit's spot.
    void OnInitialize();

    bool CanInteract(Interactor& interactor);
    // Logs "Already running taking out for Interactor <name>" while the character's entry is kept.
    void Interact(Interactor& interactor);
    void StopInteraction(Interactor& interactor);
    bool TryCollect(Interactor& interactor, ProductView& product, bool animate);
    bool TryCollect(ProductView& product, bool animate);
    void SetStartProductsAmount(int amount);

    void Dispose() override;

private:
    Engine::Routine TakingOut(Interactor* interactor,
                              Engine::Ref<Characters::InteractorCharacterView> character);
    // One step: true when the routine goes on.
    bool Step(Interactor& interactor);
    bool Collect(Interactor* interactor, ProductView& product, bool animate);

    Engine::Ref<CollectingModule> _module;
    std::map<Interactor*, Engine::RoutineHandle> _takingOutRoutines;
    bool _dispatchedMaxLately = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
