#pragma once

#include "idle_arcade/products/ProductStorage.h"
#include "platform/engine/core/Ref.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace OrvelSDK::Modules::IdleArcade::Products {

class ProductSpawnController;

// A storage whose products come from the scene's product pool; it owns those it took and has not
// handed back.
class SpawnableProductStorage : public ProductStorage {
public:
    static void Describe(Engine::ClassInfo<SpawnableProductStorage, ProductStorage>& c);

    ProductSpawnController* spawnController = nullptr;

    void SetSpawnPoint(Engine::Transform* point);

    bool IsOwnerOf(const ProductView& product) override { return IsSpawned(product); }

    // A product of the storage's kind from the pool, under the storage (at the spawn point when
    // there is one); none when the pool gives none.
    ProductView* Spawn();
    // Only for a product it took: back to the pool when asked, then forgotten.
    void Despawn(ProductView& product, bool despawnToController);
    bool IsSpawned(const ProductView& product) const;

private:
    Engine::Ref<Engine::Transform> _spawnPoint;
    std::vector<ProductView*> _spawnedProducts;
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
