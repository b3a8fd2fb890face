/*
 * Answers what a character carries and takes products out of its carriers, one at a time or in
 * bulk back to the storages. To take one out, a config is reduced to its id, and the first carrier
 * that accepts that id is the one asked. Single removals tell the storages controller and dispatch
 * the change at once, while bulk returns pass a list to the storages controller and dispatch a
 * frame later. A drop goes out to the carriers, and the character's own carrier types come back
 * from it through ReturnAll or ReturnAllOf. Lookups, counts and drops share one carrier list,
 * built on first use.
 */
#include "idle_arcade/products/InteractorCharacterProductCarriersController.h"

#include "idle_arcade/characters/InteractorCharacterView.h"
#include "idle_arcade/products/ProductDataConfig.h"
#include "idle_arcade/products/ProductStoragesController.h"
#include "idle_arcade/products/ProductView.h"
#include "idle_arcade/products/ProductsCarrier.h"
#include "platform/engine/core/SceneObject.h"

namespace OrvelSDK::Modules::IdleArcade::Products {

void InteractorCharacterProductCarriersController::Describe(
    Engine::ClassInfo<InteractorCharacterProductCarriersController,
                      OrvelCore::Game::Controllers::ControllerInternal>& c) {
    c.Name("InteractorCharacterProductCarriersController")
        .Inject("productStoragesController",
                &InteractorCharacterProductCarriersController::productStoragesController)
        .Inject("view", &InteractorCharacterProductCarriersController::view);
}

// The optional tells a list that is not built yet from an empty one. A null view at the first call
// therefore stores an empty list for good, so that call has to come after the view is set and the
// carriers are enabled as they should stay.
const ProductsCarrierList& InteractorCharacterProductCarriersController::productsCarriers() {
    if (!_productsCarrierList) {
        ProductsCarrierList list;
        if (Characters::InteractorCharacterView* character = view.get()) {
            for (ProductsCarrier* carrier : character->GetComponentsInChildren<ProductsCarrier>(true)) {
                if (carrier->enabled()) {
                    list.push_back(carrier);
                }
            }
        }
        // Checked before it is stored: should the check throw, the member stays unset and the next
        // call builds the list anew.
        list.CheckIsValid();
        _productsCarrierList = std::move(list);
    }
    return *_productsCarrierList;
}

// Carriers holding 3, 0 and 2 products give 5. The single-stack carrier compares this sum with 0
// before it releases the carrying pose.
int InteractorCharacterProductCarriersController::countAllCarryingProducts() {
    int total = 0;
    for (const ProductsCarrier* carrier : productsCarriers()) {
        total += static_cast<int>(carrier->products().size());
    }
    return total;
}

// Goes by Has rather than IsAccepting, so a carrier that could take the kind is not enough.
bool InteractorCharacterProductCarriersController::IsCarryingProduct(const ProductDataConfig& config) {
    for (const ProductsCarrier* carrier : productsCarriers()) {
        if (carrier->Has(config)) {
            return true;
        }
    }
    return false;
}

// Null configs are skipped, and an empty list gives false.
bool InteractorCharacterProductCarriersController::IsCarryingAnyProduct(const ConfigList& configs) {
    for (const ProductDataConfig* config : configs) {
        if (config != nullptr && IsCarryingProduct(*config)) {
            return true;
        }
    }
    return false;
}

ProductsCarrier* InteractorCharacterProductCarriersController::GetCarrier(const ProductDataConfig& config) {
    return GetCarrier(config.id);
}

// The first accepting carrier in list order wins, so the answer is unambiguous only while no kind
// is accepted by two carriers. Null means that no carrier accepts the id.
ProductsCarrier* InteractorCharacterProductCarriersController::GetCarrier(const std::string& id) {
    for (ProductsCarrier* carrier : productsCarriers()) {
        if (carrier->IsAccepting(id)) {
            return carrier;
        }
    }
    return nullptr;
}

ProductView* InteractorCharacterProductCarriersController::Get(const ProductDataConfig& config) {
    ProductsCarrier* carrier = GetCarrier(config);
    return carrier != nullptr ? carrier->GetLast(config, false) : nullptr;
}

// Compares the last index of each kind in its own carrier and keeps the highest: if one kind ends
// at index 2 and another at 4, the second is returned. On equal ranks, possible between two
// carriers, the config listed earlier stays because the test is strict.
ProductView* InteractorCharacterProductCarriersController::GetAnyOf(const ConfigList& configs) {
    ProductView* best = nullptr;
    int bestRank = -1;
    for (const ProductDataConfig* config : configs) {
        if (config == nullptr) {
            continue;
        }
        ProductsCarrier* carrier = GetCarrier(*config);
        if (carrier == nullptr) {
            continue;
        }
        ProductView* candidate = carrier->GetLast(*config, false);
        if (candidate == nullptr) {
            continue;
        }
        const int rank = carrier->LastIndexOf(*config);
        if (rank > bestRank) {
            best = candidate;
            bestRank = rank;
        }
    }
    return best;
}

// The change is dispatched last, so listeners run after the carrier has let the product go and the
// storages controller has been told.
ProductView* InteractorCharacterProductCarriersController::TakeOut(ProductsCarrier& carrier,
                                                                   ProductView& product) {
    carrier.GetOut(&product);
    if (productStoragesController != nullptr) {
        productStoragesController->Use(product.id(), true);
    }
    _onChange.Dispatch();
    return &product;
}

ProductView* InteractorCharacterProductCarriersController::PopAnyOf(const ConfigList& configs) {
    ProductView* product = GetAnyOf(configs);
    return product != nullptr ? GetOut(product) : nullptr;
}

ProductView* InteractorCharacterProductCarriersController::Pop(const ProductDataConfig& config) {
    ProductView* product = Get(config);
    return product != nullptr ? GetOut(product) : nullptr;
}

// Ends with the same steps as TakeOut, but the carrier picks and removes the product in one call.
// When it yields nothing, neither the storages controller nor the listeners are told.
ProductView* InteractorCharacterProductCarriersController::Use(const ProductDataConfig& config) {
    ProductsCarrier* carrier = GetCarrier(config);
    if (carrier == nullptr) {
        return nullptr;
    }
    ProductView* product = carrier->GetOutLast(config);
    if (product == nullptr) {
        return nullptr;
    }
    if (productStoragesController != nullptr) {
        productStoragesController->Use(product->id(), true);
    }
    _onChange.Dispatch();
    return product;
}

// The carrier is found by the product's id, not by searching for the one that holds it, so the
// product has to sit in the carrier that accepts its kind.
ProductView* InteractorCharacterProductCarriersController::GetOut(ProductView* product) {
    if (product == nullptr) {
        return nullptr;
    }
    ProductsCarrier* carrier = GetCarrier(product->id());
    if (carrier == nullptr) {
        return nullptr;
    }
    return TakeOut(*carrier, *product);
}

// The delayed dispatch runs as a routine on the character, so with a null view or an inactive
// object the products are still returned but no change is dispatched.
void InteractorCharacterProductCarriersController::Return(std::vector<ProductView*> products, bool animate) {
    if (productStoragesController != nullptr) {
        productStoragesController->Return(products, animate);
    }
    Characters::InteractorCharacterView* character = view.get();
    if (character != nullptr && character->sceneObject()->activeInHierarchy()) {
        character->StartRoutine(DispatchChangeNextFrame(_alive));
    }
}

// The weak pointer is taken by value, so the routine holds its own copy and can test it after the
// wait without touching the controller, which may be gone by then.
Engine::Routine
InteractorCharacterProductCarriersController::DispatchChangeNextFrame(std::weak_ptr<bool> alive) {
    co_await Engine::NextFrame{};
    // Told only while the controller's context lives; the routine ends with the character.
    if (!alive.expired()) {
        _onChange.Dispatch();
    }
}

// Collects plain pointers first, so whatever the storages do to the carrier's list cannot disturb
// the loop over it. Null references are left out.
void InteractorCharacterProductCarriersController::ReturnAll(ProductsCarrier& carrier, bool animate) {
    std::vector<ProductView*> products;
    products.reserve(carrier.products().size());
    for (const Engine::Ref<ProductView>& product : carrier.products()) {
        if (product.get() != nullptr) {
            products.push_back(product.get());
        }
    }
    Return(std::move(products), animate);
}

// Matches by id, so a different config object with the same id counts as the same kind.
void InteractorCharacterProductCarriersController::ReturnAllOf(ProductsCarrier& carrier,
                                                               const ProductDataConfig& config,
                                                               bool animate) {
    std::vector<ProductView*> products;
    for (const Engine::Ref<ProductView>& product : carrier.products()) {
        if (product.get() != nullptr && product->id() == config.id) {
            products.push_back(product.get());
        }
    }
    Return(std::move(products), animate);
}

// Each carrier handles its own drop. Two carriers that come back through ReturnAll schedule a
// dispatch each, so one call here can tell listeners twice.
void InteractorCharacterProductCarriersController::DropAll(bool animate) {
    for (ProductsCarrier* carrier : productsCarriers()) {
        carrier->DropAll(animate);
    }
}

void InteractorCharacterProductCarriersController::DropAllOf(const ProductDataConfig& config, bool animate) {
    for (ProductsCarrier* carrier : productsCarriers()) {
        carrier->DropAllOf(config, animate);
    }
}

// Dropping the only shared pointer first makes a pending DispatchChangeNextFrame end without a
// dispatch.
void InteractorCharacterProductCarriersController::Dispose() {
    _alive.reset();
    ControllerInternal::Dispose();
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
