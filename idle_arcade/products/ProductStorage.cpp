#include "idle_arcade/products/ProductStorage.h"

#include "idle_arcade/products/ProductDataConfig.h"
#include "idle_arcade/products/ProductStoragesCollection.h"
#include "idle_arcade/products/ProductStoragesController.h"
#include "idle_arcade/products/ProductView.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace OrvelSDK::Modules::IdleArcade::Products {

void ProductStorage::Describe(Engine::ClassInfo<ProductStorage, OrvelCore::Game::UI::CoreView>& c) {
    c.Field("_dataConfig", &ProductStorage::_dataConfig)
        .Inject("storagesCollection", &ProductStorage::storagesCollection);
}

const std::string& ProductStorage::id() const {
    static const std::string none;
    const ProductDataConfig* config = _dataConfig.get();
    return config != nullptr ? config->id : none;
}

void ProductStorage::Construct() {
    CoreView::Construct();
    if (storagesCollection != nullptr) {
        storagesCollection->AddStorage(this);
    }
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
    ReturnInternal(owned, animate);
}

void ProductStoragesCollection::Describe(
    Engine::ClassInfo<ProductStoragesCollection, OrvelCore::Game::Controllers::ControllerInternal>& c) {
    c.Name("ProductStoragesCollection")
        .Inject("productStoragesController", &ProductStoragesCollection::productStoragesController);
}

void ProductStoragesCollection::Construct() {
    ControllerInternal::Construct();
    productStoragesController->AddStoragesCollection(this);
}

void ProductStoragesCollection::AddStorage(ProductStorage* storage) {
    if (std::find(_storages.begin(), _storages.end(), storage) != _storages.end()) {
        Log::Error("ProductStorage " + storage->name() + " is already in list.");
        return;
    }
    _storages.push_back(storage);
}

ProductStorage* ProductStoragesCollection::GetStorage(const std::string& id) const {
    for (ProductStorage* storage : _storages) {
        if (storage->id() == id) {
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
    std::vector<ProductStorage*> found;
    for (const ProductStoragesCollection* collection : _storageCollections) {
        for (ProductStorage* storage : collection->storages()) {
            if (storage->id() == id) {
                found.push_back(storage);
            }
        }
    }
    return found;
}

void ProductStoragesController::Use(const std::string&, bool) {}

void ProductStoragesController::Return(const std::vector<ProductView*>& products, bool animate) {
    for (const ProductStoragesCollection* collection : _storageCollections) {
        for (ProductStorage* storage : collection->storages()) {
            _owned.clear();
            for (ProductView* product : products) {
                if (product != nullptr && storage->IsOwnerOf(*product)) {
                    _owned.push_back(product);
                }
            }
            if (!_owned.empty()) {
                // A copy: a storage may return products into this registry again.
                const std::vector<ProductView*> owned = _owned;
                storage->Return(owned, animate);
            }
        }
    }
}

void ProductStoragesController::Return(ProductView& product, bool animate) {
    for (const ProductStoragesCollection* collection : _storageCollections) {
        for (ProductStorage* storage : collection->storages()) {
            if (storage->IsOwnerOf(product)) {
                storage->Return(product, animate);
            }
        }
    }
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
