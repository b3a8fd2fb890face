/*
 * Finds a storage by product kind among the listed children, by a linear search in list order.
 */
#include "idle_arcade/products/ProductStoragesList.h"

#include "idle_arcade/products/ProductDataConfig.h"

namespace OrvelSDK::Modules::IdleArcade::Products {

ProductStorage* ProductStoragesList::GetByProduct(const std::string& id) {
    for (const Engine::Ref<ProductStorage>& listed : list()) {
        ProductStorage* storage = listed.get();
        // Destroyed storages read as null and are skipped; the first match hides later ones of the
        // same kind.
        if (storage != nullptr && storage->id() == id) {
            return storage;
        }
    }
    return nullptr;
}

ProductStorage* ProductStoragesList::GetByProduct(const ProductDataConfig& config) {
    return GetByProduct(config.id);
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
