/*
 * Connects product storages to their collection and to the scene's registry, and runs the steps by
 * which products leave a storage and come back. A storage adds itself to its collection in
 * Construct, and the collection adds itself to the registry in its own Construct. Products leave
 * between PrepareToGetOut and FinishGetOut, which share one request count so that overlapping
 * characters use one animation. Returned products go through the registry, which asks the storages
 * in turn what they own. What a storage really holds is left to the virtual methods of its
 * subclasses.
 */
#include "idle_arcade/products/ProductStorage.h"

#include "framework/kernel/balance/IUpgradeModelSource.h"
#include "framework/kernel/config/UpgradePropertyDataConfig.h"
#include "framework/kernel/models/UpgradePropertyModel.h"
#include "idle_arcade/products/ProductDataConfig.h"
#include "idle_arcade/products/ProductGetOutAnimation.h"
#include "idle_arcade/products/ProductStorageInteractItem.h"
#include "idle_arcade/products/ProductStoragesCollection.h"
#include "idle_arcade/products/ProductStoragesController.h"
#include "idle_arcade/products/ProductView.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace OrvelSDK::Modules::IdleArcade::Products {

void ProductStorage::Describe(Engine::ClassInfo<ProductStorage, OrvelCore::Game::UI::CoreView>& c) {
    // The upgrades source is an optional injection, so Construct has to cope with it being null.
    c.Field("_dataConfig", &ProductStorage::_dataConfig)
        .Field("_dynamicGettingOutDelay", &ProductStorage::_dynamicGettingOutDelay)
        .Field("_gettingOutDelay", &ProductStorage::_gettingOutDelay)
        .Field("_gettingOutDelayUpgrade", &ProductStorage::_gettingOutDelayUpgrade)
        .Field("_getOutAnimation", &ProductStorage::_getOutAnimation)
        .Inject("storagesCollection", &ProductStorage::storagesCollection)
        .InjectOptional("upgradesController", &ProductStorage::upgradesController);
}

const std::string& ProductStorage::id() const {
    // Static, because the method returns a reference that must stay valid after the call.
    static const std::string none;
    const ProductDataConfig* config = _dataConfig.get();
    return config != nullptr ? config->id : none;
}

float ProductStorage::gettingOutDelay() const {
    // Until Construct has found the model, or when it found none, even a dynamic storage answers
    // with its fixed delay.
    if (_dynamicGettingOutDelay && _gettingOutDelayUpgradeModel != nullptr) {
        return static_cast<float>(_gettingOutDelayUpgradeModel->value());
    }
    return _gettingOutDelay;
}

ProductStorageInteractItem* ProductStorage::interactItem() {
    // A failed lookup is not remembered: the next call searches again, as it does after the cached
    // item was destroyed.
    if (_interactItemCached.get() == nullptr) {
        _interactItemCached = GetComponent<ProductStorageInteractItem>();
    }
    return _interactItemCached.get();
}

void ProductStorage::SetGettingOutDelayUpgrade(
    OrvelCore::Game::Configs::DataConfigs::UpgradePropertyDataConfig* upgrade) {
    // Only Construct turns the upgrade into a model, so this has to be called before it; a later
    // call leaves the model in use unchanged.
    _dynamicGettingOutDelay = true;
    _gettingOutDelayUpgrade = upgrade;
}

void ProductStorage::SetGetOutAnimation(ProductGetOutAnimation* animation) {
    _getOutAnimation = animation;
}

void ProductStorage::Construct() {
    CoreView::Construct();
    if (storagesCollection != nullptr) {
        storagesCollection->AddStorage(this);
    }
    // A storage with a fixed delay needs no model, so it skips both the lookup and the error.
    if (_dynamicGettingOutDelay) {
        const auto* upgrade = _gettingOutDelayUpgrade.get();
        _gettingOutDelayUpgradeModel = upgrade != nullptr && upgradesController != nullptr
                                           ? upgradesController->GetModel(*upgrade)
                                           : nullptr;
        if (_gettingOutDelayUpgradeModel == nullptr) {
            Log::Error(Log::Format("ProductStorage '{0}' has no getting-out delay upgrade model: its fixed "
                                   "delay {1} is used",
                                   name(), _gettingOutDelay));
        }
    }
}

void ProductStorage::PrepareToGetOut(Callback onComplete) {
    ++getOutRequestsAmount;
    ProductGetOutAnimation* animation = _getOutAnimation.get();
    // The count is raised first, so 1 means nobody else is getting products out. With two
    // characters, the first makes it 1 and starts Prepare; the second makes it 2 and gets its
    // callback at once, without waiting for the animation.
    if (animation != nullptr && getOutRequestsAmount == 1) {
        animation->Prepare(std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
    // Sent for every request, not just the first, and without waiting for Prepare to call back.
    onGetOutStart.Dispatch();
}

void ProductStorage::GetOut(ProductView& product, ProductCallback onGet) {
    // The storage gives the product up before the handover, because without an animation onGet
    // runs inside this call and may already use the product.
    GetOutInternal(product);
    HandOver(product, std::move(onGet));
}

void ProductStorage::GetOutLast(ProductCallback onGet) {
    if (ProductView* product = GetOutLastInternal()) {
        HandOver(*product, std::move(onGet));
    }
}

void ProductStorage::HandOver(ProductView& product, ProductCallback onGet) {
    ProductGetOutAnimation* animation = _getOutAnimation.get();
    if (animation == nullptr) {
        if (onGet) {
            onGet(&product);
        }
        return;
    }
    // The animation may end long after this call, so the callback holds a Ref, which reads null
    // once the product is destroyed.
    Engine::Ref<ProductView> handed(&product);
    animation->Play(product, [handed, onGet = std::move(onGet)] {
        // A product destroyed during the animation is handed to nobody.
        if (onGet && handed.get() != nullptr) {
            onGet(handed.get());
        }
    });
}

void ProductStorage::FinishGetOut(Callback onComplete) {
    --getOutRequestsAmount;
    ProductGetOutAnimation* animation = _getOutAnimation.get();
    // The reverse of the prepare step: going from 2 to 1 just calls back, and going from 1 to 0
    // finishes the animation. Each prepare needs exactly one finish; a missing one keeps the count
    // above 0, so the animation is neither finished nor prepared again.
    if (animation != nullptr && getOutRequestsAmount == 0) {
        animation->Finish(std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
    onGetOutComplete.Dispatch();
}

void ProductStorage::Return(ProductView& product, bool animate) {
    if (IsOwnerOf(product)) {
        ReturnInternal(product, animate);
    }
}

void ProductStorage::Return(const ProductList& products, bool animate) {
    ProductList owned;
    for (ProductView* product : products) {
        if (product != nullptr && IsOwnerOf(*product)) {
            owned.push_back(product);
        }
    }
    // Called even when nothing in the list is owned, so an implementation has to accept an empty
    // list.
    ReturnInternal(owned, animate);
}

void ProductStoragesCollection::Describe(
    Engine::ClassInfo<ProductStoragesCollection, OrvelCore::Game::Controllers::ControllerInternal>& c) {
    c.Name("ProductStoragesCollection")
        .Inject("productStoragesController", &ProductStoragesCollection::productStoragesController);
}

void ProductStoragesCollection::Construct() {
    ControllerInternal::Construct();
    // The registry is used without a null check, so it has to be injected before Construct runs.
    productStoragesController->AddStoragesCollection(this);
}

void ProductStoragesCollection::AddStorage(ProductStorage* storage) {
    // Entries leave the list only here, so positions in it can shift whenever a storage registers.
    std::erase_if(_storages,
                  [](const Engine::Ref<ProductStorage>& listed) { return listed.get() == nullptr; });
    if (std::find(_storages.begin(), _storages.end(), storage) != _storages.end()) {
        Log::Error("ProductStorage " + storage->name() + " is already in list.");
        return;
    }
    _storages.emplace_back(storage);
}

ProductStorage* ProductStoragesCollection::GetStorage(const std::string& id) const {
    // Registration order decides between storages of the same kind: the earliest live one wins.
    for (const Engine::Ref<ProductStorage>& listed : _storages) {
        ProductStorage* storage = listed.get();
        if (storage != nullptr && storage->id() == id) {
            return storage;
        }
    }
    return nullptr;
}

ProductStorage* ProductStoragesCollection::GetStorage(const ProductDataConfig& config) const {
    return GetStorage(config.id);
}

void ProductStoragesController::Describe(
    Engine::ClassInfo<ProductStoragesController, OrvelCore::Game::Controllers::ControllerInternal>& c) {
    c.Name("ProductStoragesController");
}

void ProductStoragesController::AddStoragesCollection(ProductStoragesCollection* collection) {
    if (std::find(_storageCollections.begin(), _storageCollections.end(), collection) !=
        _storageCollections.end()) {
        Log::Error("ProductStorageCollection is already in list.");
        return;
    }
    _storageCollections.push_back(collection);
}

std::vector<ProductStorage*> ProductStoragesController::GetStoragesById(const std::string& id) const {
    // The result is a snapshot of plain pointers, which do not turn null when a storage is
    // destroyed, so use it at once instead of keeping it.
    std::vector<ProductStorage*> found;
    for (const ProductStoragesCollection* collection : _storageCollections) {
        for (const Engine::Ref<ProductStorage>& listed : collection->storages()) {
            ProductStorage* storage = listed.get();
            if (storage != nullptr && storage->id() == id) {
                found.push_back(storage);
            }
        }
    }
    return found;
}

void ProductStoragesController::Use(const std::string&, bool) {}

void ProductStoragesController::Return(const std::vector<ProductView*>& products, bool animate) {
    // By index: a return may reach the registry again (a product despawned to the pool).
    for (std::size_t c = 0; c < _storageCollections.size(); ++c) {
        const ProductStoragesCollection::StorageList& storages = _storageCollections[c]->storages();
        for (std::size_t s = 0; s < storages.size(); ++s) {
            ProductStorage* storage = storages[s].get();
            if (storage == nullptr) {
                continue;
            }
            // The member list is refilled for each storage, which reuses its memory. For products
            // [p1, null, p2], with p1 owned by the first storage and p2 by the second, it holds
            // {p1} and then {p2}.
            _owned.clear();
            for (ProductView* product : products) {
                if (product != nullptr && storage->IsOwnerOf(*product)) {
                    _owned.push_back(product);
                }
            }
            if (!_owned.empty()) {
                // A copy: a storage may return products into this registry again.
                const std::vector<ProductView*> owned = _owned;
                // The storage checks ownership again in its own Return, so a product it has
                // stopped owning by then is left out.
                storage->Return(owned, animate);
            }
        }
    }
}

void ProductStoragesController::Return(ProductView& product, bool animate) {
    for (std::size_t c = 0; c < _storageCollections.size(); ++c) {
        const ProductStoragesCollection::StorageList& storages = _storageCollections[c]->storages();
        for (std::size_t s = 0; s < storages.size(); ++s) {
            ProductStorage* storage = storages[s].get();
            // The search does not stop at the first owner; each storage is asked when its turn
            // comes, after earlier ones have taken their product back.
            if (storage != nullptr && storage->IsOwnerOf(product)) {
                storage->Return(product, animate);
            }
        }
    }
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
