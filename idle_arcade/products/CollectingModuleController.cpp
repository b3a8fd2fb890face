/*
 * Moves products from a character onto a unit's carriers, one timed routine per interactor.
 * Interact starts the routine, which repeats Step and a wait until CanInteract fails, and
 * StopInteraction ends it and forgets the interactor. Every product taken this way passes through
 * Collect, which picks the carrier and sends the signals. Routines and add callbacks can outlast
 * the controller, so they hold a weak reference to _alive, which Dispose resets, and test it
 * before touching members.
 */
#include "idle_arcade/products/CollectingModuleController.h"

#include "foundation/behaviours/EngineEventProvider.h"
#include "foundation/signals/SignalHub.h"
#include "idle_arcade/characters/InteractorCharacterModel.h"
#include "idle_arcade/characters/InteractorCharacterView.h"
#include "idle_arcade/declarations/IASgnl.h"
#include "idle_arcade/interaction/InteractItem.h"
#include "idle_arcade/products/CollectingModule.h"
#include "idle_arcade/products/InteractorCharacterProductCarriersController.h"
#include "idle_arcade/products/ProductDataConfig.h"
#include "idle_arcade/products/ProductView.h"
#include "idle_arcade/products/ProductsCarrier.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/random/Random.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace OrvelSDK::Modules::IdleArcade::Products {

void CollectingModuleController::Describe(
    Engine::ClassInfo<CollectingModuleController, OrvelCore::Game::Controllers::ControllerInternal>& c) {
    // The availability provider is optional, so SetStartProductsAmount has to cope with it being
    // null.
    c.Name("CollectingModuleController")
        .Inject("engineEventProvider", &CollectingModuleController::engineEventProvider)
        .InjectOptional("productsAvailabilityProvider",
                        &CollectingModuleController::productsAvailabilityProvider);
}

void CollectingModuleController::SetModule(CollectingModule* value) {
    _module = value;
}

void CollectingModuleController::OnInitialize() {
    _takingOutRoutines.clear();
    CollectingModule* unit = _module.get();
    if (Interaction::InteractSpot* spot = unit != nullptr ? unit->productsInteractSpot() : nullptr) {
        spot->sceneObject()->SetActive(true);
    }
}

bool CollectingModuleController::CanInteract(Interactor& interactor) {
    CollectingModule* unit = _module.get();
    InteractorCharacterProductCarriersController* carriers = interactor.productCarriersController;
    if (unit == nullptr || carriers == nullptr) {
        return false;
    }
    return carriers->IsCarryingAnyProduct(unit->acceptableProducts()) && allowToCollect;
}

void CollectingModuleController::Interact(Interactor& interactor) {
    // An entry stays in the map after its routine has ended by itself, until StopInteraction or
    // Dispose removes it. One visit therefore starts one routine.
    if (_takingOutRoutines.contains(&interactor)) {
        const Characters::InteractorCharacterView* character = interactor.view.get();
        Log::Error("Already running taking out for Interactor " +
                   (character != nullptr ? character->sceneObject()->name() : std::string()));
        return;
    }
    OrvelCore::Game::Misc::EngineEventProvider* host = engineEventProvider.get();
    if (host == nullptr || _module.get() == nullptr) {
        return;
    }
    const Engine::RoutineHandle routine = host->StartRoutine(TakingOut(&interactor, interactor.view));
    // A routine that is already over, as when the first step finds nothing to take, is neither
    // recorded nor announced.
    if (routine.running()) {
        _takingOutRoutines[&interactor] = routine;
        onInteract.Dispatch();
    }
}

Engine::Routine
CollectingModuleController::TakingOut(Interactor* interactor,
                                      Engine::Ref<Characters::InteractorCharacterView> character) {
    // Taken before the first wait, while the controller surely exists; after a wait this copy is
    // the only thing that may be read before it is tested.
    const std::weak_ptr<bool> alive = _alive;
    float wait = _module->takingOutDelay();
    // The step comes before the wait, so the first product goes without delay. Step is also true
    // when nothing could be placed, so a full carrier is tried again after each wait for as long
    // as the character carries an accepted kind.
    while (Step(*interactor)) {
        co_await Engine::WaitForSeconds{wait};
        // Ends with the controller's context, the unit's module or the character.
        CollectingModule* unit = alive.expired() ? nullptr : _module.get();
        if (unit == nullptr || character.get() == nullptr) {
            co_return;
        }
        if (unit->IsProgressiveTakingOutDelay()) {
            // Shortened only after a wait, so the first one has full length. With a delay of 0.15,
            // a ratio of 0.9 and a floor of 0.025, the waits run 0.15, 0.135, 0.1215 and so on,
            // down to 0.025.
            wait = std::max(wait * unit->progressiveTakingOutDelayRatio(), unit->minTakingOutDelay());
        }
    }
}

bool CollectingModuleController::Step(Interactor& interactor) {
    if (!CanInteract(interactor)) {
        onDoneTakingOut.Dispatch();
        return false;
    }
    CollectingModule& unit = *_module;
    InteractorCharacterProductCarriersController& carriers = *interactor.productCarriersController;
    const std::vector<const ProductDataConfig*>& kinds = unit.acceptableProducts();
    // Equal counts are read as one kind per carrier, and then one product of each kind goes in the
    // same step: 3 kinds and 3 carriers move up to 3 products. Otherwise a step moves a single
    // product of any accepted kind.
    if (kinds.size() == unit.productsCarriers().size()) {
        for (const ProductDataConfig* kind : kinds) {
            if (ProductView* product = carriers.Get(*kind)) {
                TryCollect(interactor, *product, true);
            }
        }
    } else if (ProductView* product = carriers.GetAnyOf(kinds)) {
        TryCollect(interactor, *product, true);
    }
    return true;
}

// An interactor with no recorded routine is ignored without a signal. Otherwise the routine is
// stopped before its entry is erased, since the handle lives in that entry. Clearing the flag lets
// the next visit announce a full carrier again.
void CollectingModuleController::StopInteraction(Interactor& interactor) {
    const auto found = _takingOutRoutines.find(&interactor);
    if (found == _takingOutRoutines.end()) {
        return;
    }
    if (OrvelCore::Game::Misc::EngineEventProvider* host = engineEventProvider.get()) {
        host->StopRoutine(found->second);
    }
    _takingOutRoutines.erase(found);
    _dispatchedMaxLately = false;
    onStopInteract.Dispatch();
}

bool CollectingModuleController::TryCollect(Interactor& interactor, ProductView& product, bool animate) {
    return Collect(&interactor, product, animate);
}

bool CollectingModuleController::TryCollect(ProductView& product, bool animate) {
    return Collect(nullptr, product, animate);
}

// The interactor is null when a product comes from elsewhere; then there is nobody to take it from
// and no full signal is sent. False means that the product was left where it was.
bool CollectingModuleController::Collect(Interactor* interactor, ProductView& product, bool animate) {
    CollectingModule* unit = _module.get();
    if (unit == nullptr) {
        return false;
    }
    ProductsCarrier* carrier = nullptr;
    for (ProductsCarrier* candidate : unit->productsCarriers()) {
        // The first carrier accepting the id is final: if it is full, later carriers are not
        // tried.
        if (candidate->IsAccepting(product.id())) {
            carrier = candidate;
            break;
        }
    }
    if (carrier == nullptr) {
        return false;
    }
    if (!carrier->HasSpace()) {
        // Steps repeat while the carrier is full, so the flag limits the signal to one until a
        // product is collected or an interaction stops. It is sent for the main character only.
        if (dispatchMax && !_dispatchedMaxLately && interactor != nullptr &&
            dynamic_cast<Characters::MainCharacterModel*>(interactor) != nullptr && hub != nullptr) {
            hub->Get<IASgnl::Misc::Max>().Dispatch(carrier->container()->position());
            _dispatchedMaxLately = true;
        }
        return false;
    }
    _dispatchedMaxLately = false;
    if (interactor != nullptr && interactor->productCarriersController != nullptr) {
        // The product leaves its old carrier before the new one adds it, so it is not listed by
        // both.
        interactor->productCarriersController->GetOut(&product);
    }
    // Both start signals go out before Add, so they precede the completion signal even if Add
    // calls back at once.
    onCollectProductStartInteractor.Dispatch(interactor);
    onCollectProductStart.Dispatch(&product, animate);
    const std::weak_ptr<bool> alive = _alive;
    Engine::Ref<ProductView> collected(&product);
    carrier->Add(&product, animate, [this, alive, collected, animate] {
        // Told only while the controller's context lives.
        if (!alive.expired() && collected.get() != nullptr) {
            onCollectProductComplete.Dispatch(collected.get(), animate);
        }
    });
    return true;
}

// Fills the carriers without animation and without going through Collect, so no collect signals
// are sent. With a provider, only kinds that are both available and accepted are used; if none
// remain, or the amount is zero or less, nothing is added.
void CollectingModuleController::SetStartProductsAmount(int amount) {
    CollectingModule* unit = _module.get();
    if (unit == nullptr) {
        return;
    }
    const std::vector<const ProductDataConfig*>& accepted = unit->acceptableProducts();
    std::vector<const ProductDataConfig*> kinds;
    if (productsAvailabilityProvider != nullptr) {
        for (const ProductDataConfig* available : productsAvailabilityProvider->GetAvailableProducts()) {
            const bool isAccepted =
                available != nullptr &&
                std::any_of(accepted.begin(), accepted.end(),
                            [available](const ProductDataConfig* kind) { return kind->id == available->id; });
            // Each id is listed once, which keeps the random choice even: a provider giving A, A,
            // B leaves A and B, at one chance in two each, not two in three for A.
            const bool listed =
                std::any_of(kinds.begin(), kinds.end(), [available](const ProductDataConfig* kind) {
                    return available != nullptr && kind->id == available->id;
                });
            if (isAccepted && !listed) {
                kinds.push_back(available);
            }
        }
    } else {
        kinds = accepted;
    }
    if (kinds.empty()) {
        return;
    }
    for (int i = 0; i < amount; ++i) {
        const ProductDataConfig& kind =
            *kinds[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(kinds.size())))];
        ProductsCarrier* carrier = unit->productsCarriers().GetBy(kind, false);
        ProductView* product = kind.viewTemplate.Instantiate(nullptr);
        if (carrier != nullptr && product != nullptr) {
            carrier->Add(product, false);
        }
    }
}

// Routines are stopped while their handles are still in the map. Resetting _alive then silences
// add callbacks still to come, and ends after its current wait a routine that could not be stopped
// because the host was gone.
void CollectingModuleController::Dispose() {
    if (OrvelCore::Game::Misc::EngineEventProvider* host = engineEventProvider.get()) {
        for (const auto& [interactor, routine] : _takingOutRoutines) {
            host->StopRoutine(routine);
        }
    }
    _takingOutRoutines.clear();
    _alive.reset();
    ControllerInternal::Dispose();
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
