/*
 * Loads one character's carriers from the storages it stands at. The hub's interact signal leads
 * to OnInteract, which checks space and the wanted amount and starts one coroutine per storage;
 * the stop signal leads to OnStopInteraction, which ends it. The map of entries links both to the
 * callbacks a storage answers later: such a callback counts while its entry, matched by id, is
 * still there. An entry outlives a routine that ended by itself and goes when the character
 * leaves. _alive tells suspended routines and callbacks whether this controller was disposed.
 */
#include "idle_arcade/products/CollectingProductsFromStoragesController.h"

#include "foundation/behaviours/EngineEventProvider.h"
#include "foundation/signals/SignalHub.h"
#include "idle_arcade/characters/InteractorCharacterModel.h"
#include "idle_arcade/characters/InteractorCharacterView.h"
#include "idle_arcade/products/InteractorCapacityModule.h"
#include "idle_arcade/products/InteractorCharacterProductCarriersController.h"
#include "idle_arcade/products/ProductDataConfig.h"
#include "idle_arcade/products/ProductStorage.h"
#include "idle_arcade/products/ProductStorageInteractItem.h"
#include "idle_arcade/products/ProductView.h"
#include "idle_arcade/products/ProductsCarrier.h"
#include "platform/engine/core/Transform.h"
#include "platform/log/Log.h"

#include <limits>

namespace OrvelSDK::Modules::IdleArcade::Products {

namespace {

// Marks a load with no wanted amount. The routine tests for this exact value and skips the
// countdown, so such a load does not end with Enough.
constexpr int kUnlimited = std::numeric_limits<int>::max();

} // namespace

void CollectingProductsFromStoragesController::Describe(
    Engine::ClassInfo<CollectingProductsFromStoragesController,
                      OrvelCore::Game::Controllers::ControllerInternal>& c) {
    c.Name("CollectingProductsFromStoragesController")
        .Inject("interactor", &CollectingProductsFromStoragesController::interactor)
        .InjectOptional("engineEventProvider", &CollectingProductsFromStoragesController::engineEventProvider)
        .Inject("productCarriersController",
                &CollectingProductsFromStoragesController::productCarriersController);
}

void CollectingProductsFromStoragesController::Construct() {
    ControllerInternal::Construct();
    if (hub == nullptr) {
        return;
    }
    _interactCallback = hub->Get<IASgnl::ProductStorageSignals::Interact>().On(
        {this, &CollectingProductsFromStoragesController::OnInteract});
    _stopCallback = hub->Get<IASgnl::ProductStorageSignals::StopInteraction>().On(
        {this, &CollectingProductsFromStoragesController::OnStopInteraction});
}

void CollectingProductsFromStoragesController::Dispose() {
    if (hub != nullptr && _interactCallback != nullptr) {
        hub->Get<IASgnl::ProductStorageSignals::Interact>().Off(_interactCallback);
        hub->Get<IASgnl::ProductStorageSignals::StopInteraction>().Off(_stopCallback);
    }
    _interactCallback = nullptr;
    _stopCallback = nullptr;
    if (OrvelCore::Game::Misc::EngineEventProvider* host = engineEventProvider.get()) {
        for (const auto& [storage, entry] : _gettingOutRoutines) {
            host->StopRoutine(entry.routine);
        }
    }
    _gettingOutRoutines.clear();
    // From here the weak copies of _alive read as expired, so a product callback that runs later
    // returns before it touches this object.
    _alive.reset();
    ControllerInternal::Dispose();
}

void CollectingProductsFromStoragesController::DispatchMax(ProductsCarrier& carrier) {
    if (allowDispatchMax && hub != nullptr) {
        Engine::Vector3 at = carrier.transform()->position();
        at.y = 0.0f;
        hub->Get<IASgnl::Misc::Max>().Dispatch(at);
    }
}

void CollectingProductsFromStoragesController::DispatchEnough(ProductsCarrier& carrier) {
    if (allowDispatchMax && hub != nullptr) {
        Engine::Vector3 at = carrier.transform()->position();
        at.y = 0.0f;
        hub->Get<IASgnl::Misc::Enough>().Dispatch(at);
    }
}

void CollectingProductsFromStoragesController::OnInteract(Interactor* character, ProductStorage* storage) {
    if (character == nullptr || character != interactor || storage == nullptr ||
        productCarriersController == nullptr || storage->dataConfig() == nullptr) {
        return;
    }
    ProductsCarrier* carrier = productCarriersController->GetCarrier(*storage->dataConfig());
    if (carrier == nullptr) {
        return;
    }
    if (!carrier->HasSpace()) {
        DispatchMax(*carrier);
        return;
    }
    // -1 means no wanted amount. Otherwise what the carrier holds is taken off: 5 wanted and 3
    // carried leave 2 to fetch, while 5 carried leave 0 and raise Enough without starting a
    // routine.
    int left = character->view->GetModule<InteractorEnoughProductsModule>().GetEnoughAmountFor(storage->id());
    if (left != -1) {
        left -= carrier->Count(storage->id(), false);
        if (left <= 0) {
            DispatchEnough(*carrier);
            return;
        }
    } else {
        left = kUnlimited;
    }
    ProductStorageInteractItem* item = storage->interactItem();
    if (item == nullptr || !item->continued()) {
        return;
    }
    // The key stays after a routine has ended by itself, until OnStopInteraction erases it. A
    // repeated interact in between warns and starts nothing.
    if (_gettingOutRoutines.contains(storage)) {
        Log::Warning("Already running getting out for Product Storage " + storage->name());
        return;
    }
    // Without a routine host nothing can start, so no entry may be recorded either: it would block
    // later tries with the warning above.
    OrvelCore::Game::Misc::EngineEventProvider* host = engineEventProvider.get();
    if (host == nullptr) {
        return;
    }
    GettingOut entry;
    entry.id = _nextId++;
    // Entry and routine share the prepared flag, so the stop handler can read how far the routine
    // came. The routine yields a frame before its first real work, and by then the entry is in the
    // map.
    entry.routine = host->StartRoutine(GettingOutRoutine(Engine::Ref<ProductStorage>(storage),
                                                         Engine::Ref<ProductsCarrier>(carrier), left,
                                                         entry.id, entry.prepared));
    _gettingOutRoutines[storage] = std::move(entry);
}

// Compares the id as well as the key: if the character leaves and returns, entry 1 is erased and
// entry 2 takes the same key, so a late callback of routine 1 gets false. The pointer is not
// dereferenced and may belong to a destroyed storage.
bool CollectingProductsFromStoragesController::IsRecorded(const ProductStorage* storage,
                                                          std::uint64_t id) const {
    const auto found = _gettingOutRoutines.find(storage);
    return found != _gettingOutRoutines.end() && found->second.id == id;
}

Engine::Routine CollectingProductsFromStoragesController::GettingOutRoutine(
    Engine::Ref<ProductStorage> storage, Engine::Ref<ProductsCarrier> carrier, int left, std::uint64_t id,
    std::shared_ptr<bool> prepared) {
    const std::weak_ptr<bool> alive = _alive;
    // Must be asked after every suspension, since the controller, the storage or the carrier may
    // vanish while the routine sleeps. When it is true the routine has to end before touching any
    // of them.
    auto gone = [&] { return alive.expired() || storage.get() == nullptr || carrier.get() == nullptr; };
    co_await Engine::NextFrame{};
    if (gone()) {
        co_return;
    }
    const auto ready = std::make_shared<bool>(false);
    *prepared = true;
    storage->PrepareToGetOut([ready] { *ready = true; });
    while (!*ready) {
        co_await Engine::NextFrame{};
        if (gone()) {
            co_return;
        }
    }
    const float pace = storage->gettingOutDelay();
    for (;;) {
        // With left at 2, two passes bring it to 0 and the third raises Enough. The count may drop
        // before a product is found, because a pass either fetches one or ends the routine.
        if (left <= 0) {
            DispatchEnough(*carrier);
            co_return;
        }
        if (left != kUnlimited) {
            --left;
        }
        if (!carrier->HasSpace()) {
            DispatchMax(*carrier);
            co_return;
        }
        ProductView* product = nullptr;
        // A null from PreGetOut after Has() said yes is not an end: both cases wait one pace and
        // ask again.
        while (product == nullptr) {
            while (!storage->Has()) {
                co_await Engine::WaitForSeconds{pace};
                if (gone()) {
                    co_return;
                }
            }
            product = storage->PreGetOut();
            if (product == nullptr) {
                co_await Engine::WaitForSeconds{pace};
                if (gone()) {
                    co_return;
                }
            }
        }
        // Another routine may have filled the carrier while this one waited for a product.
        if (!carrier->HasSpace()) {
            storage->Return(*product, false);
            DispatchMax(*carrier);
            co_return;
        }
        // Takes the place on the carrier with no suspension since the HasSpace check, so no other
        // routine can fill it in between.
        carrier->PreAdd(product);
        while (carrier->isWaitingSomeAnimationToComplete) {
            co_await Engine::NextFrame{};
            if (gone()) {
                co_return;
            }
        }
        const ProductStorage* key = storage.get();
        // The callback may run after this coroutine's frame is gone, so it captures copies by
        // value and not the frame's locals by reference, as gone does.
        const std::weak_ptr<bool> owner = _alive;
        Engine::Ref<ProductsCarrier> target = carrier;
        storage->GetOut(*product, [this, owner, key, id, target](ProductView* got) {
            // Only for this very routine: after a stop the product was handed back as a reservation.
            if (owner.expired() || !IsRecorded(key, id) || target.get() == nullptr) {
                return;
            }
            InteractorCharacterProductCarriersController* carriers = productCarriersController;
            target->Add(got, true, [owner, carriers] {
                if (!owner.expired() && carriers != nullptr) {
                    carriers->onChange().Dispatch();
                }
            });
        });
        while (carrier.get() != nullptr && carrier->isWaitingSomeAnimationToComplete) {
            co_await Engine::NextFrame{};
            if (gone()) {
                co_return;
            }
        }
        co_await Engine::WaitForSeconds{pace};
        if (gone()) {
            co_return;
        }
    }
}

void CollectingProductsFromStoragesController::OnStopInteraction(Interactor* character,
                                                                 ProductStorage* storage) {
    if (character == nullptr || character != interactor || storage == nullptr) {
        return;
    }
    const auto found = _gettingOutRoutines.find(storage);
    if (found == _gettingOutRoutines.end()) {
        return;
    }
    if (productCarriersController != nullptr && storage->dataConfig() != nullptr) {
        if (ProductsCarrier* carrier =
                productCarriersController->productsCarriers().GetBy(*storage->dataConfig(), false)) {
            carrier->OnAddingStopped(*storage);
        }
    }
    if (OrvelCore::Game::Misc::EngineEventProvider* host = engineEventProvider.get()) {
        host->StopRoutine(found->second.routine);
    }
    // Copied before the erase destroys the entry. The erase in turn comes before FinishGetOut, so
    // a product callback run from there would find no record and add nothing.
    const bool prepared = *found->second.prepared;
    _gettingOutRoutines.erase(found);
    // A routine stopped before it prepared holds no request.
    if (prepared) {
        storage->FinishGetOut();
    }
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
