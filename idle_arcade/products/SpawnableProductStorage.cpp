/*
 * Takes products of the storage's kind from a shared pool and tracks which of them belong to this
 * storage. Spawn adds to that list and Despawn removes from it; IsSpawned, and through it
 * ownership, is answered from the same list.
 */
#include "idle_arcade/products/SpawnableProductStorage.h"

#include "idle_arcade/products/ProductDataConfig.h"
#include "idle_arcade/products/ProductSpawnController.h"
#include "idle_arcade/products/ProductView.h"
#include "platform/engine/core/Transform.h"

#include <algorithm>

namespace OrvelSDK::Modules::IdleArcade::Products {

void SpawnableProductStorage::Describe(Engine::ClassInfo<SpawnableProductStorage, ProductStorage>& c) {
    c.Field("_spawnPoint", &SpawnableProductStorage::_spawnPoint)
        .Inject("spawnController", &SpawnableProductStorage::spawnController);
}

void SpawnableProductStorage::SetSpawnPoint(Engine::Transform* point) {
    _spawnPoint = point;
}

ProductView* SpawnableProductStorage::Spawn() {
    const ProductDataConfig* kind = dataConfig();
    if (kind == nullptr || spawnController == nullptr) {
        return nullptr;
    }
    ProductView* product = spawnController->Spawn(*kind, transform());
    if (product == nullptr) {
        return nullptr;
    }
    // Keeps each product in the list at most once, even if the pool hands out one that is still
    // recorded here.
    if (!IsSpawned(*product)) {
        _spawnedProducts.push_back(product);
    }
    if (Engine::Transform* point = _spawnPoint.get()) {
        // Set in world space after the pool has placed the product, so the spawn point need not be
        // a child of the storage.
        product->transform()->SetPosition(point->position());
    }
    return product;
}

void SpawnableProductStorage::Despawn(ProductView& product, bool despawnToController) {
    const auto found = std::find(_spawnedProducts.begin(), _spawnedProducts.end(), &product);
    if (found == _spawnedProducts.end()) {
        return;
    }
    if (despawnToController && spawnController != nullptr) {
        // The pool makes every spawnable storage forget it, this one included.
        spawnController->Despawn(product);
    }
    // Erased by value and not through the iterator found above: the call to the pool may already
    // have removed the entry, which would leave that iterator invalid. If it has, this does
    // nothing.
    std::erase(_spawnedProducts, &product);
}

bool SpawnableProductStorage::IsSpawned(const ProductView& product) const {
    return std::find(_spawnedProducts.begin(), _spawnedProducts.end(), &product) != _spawnedProducts.end();
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
