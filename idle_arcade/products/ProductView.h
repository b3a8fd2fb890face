#pragma once

#include "foundation/behaviours/InjCoreBehaviour.h"
#include "idle_arcade/products/ProductDataConfig.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

#include <string>

namespace OrvelCore::Game::Misc {
class BoundsMB;
}

namespace OrvelSDK::Modules::IdleArcade::Products {

class ProductDataConfig;
class ProductStorage;
class ProductsCarrier;

// The base of every product object: a kind and the hooks storages and carriers call as the product
// goes through them (all empty here).
class ProductView : public OrvelCore::Game::Core::InjCoreBehaviour {
public:
    static void Describe(Engine::ClassInfo<ProductView, OrvelCore::Game::Core::InjCoreBehaviour>& c);

    // The kind's id; empty without a config.
    const std::string& id() const;
    ProductDataConfig* dataConfig() const { return _dataConfig.get(); }
    void SetDataConfig(ProductDataConfig* config);
    // The box on the product's own object, kept once found.
    OrvelCore::Game::Misc::BoundsMB* bounds();

    // After the product has left a storage's lists.
    virtual void OnGetOutFromStorage(ProductStorage& storage);
    // When the product is back in a storage (or its pool).
    virtual void OnReturnToStorage(ProductStorage& storage);
    // After a carrier reserved a place for it.
    virtual void OnPreAddToCarrier(ProductsCarrier& carrier);
    // When it joined a carrier and was parented there, before it moves.
    virtual void OnAddToCarrierStart(ProductsCarrier& carrier);
    // When it arrived on its slot.
    virtual void OnAddToCarrierComplete(ProductsCarrier& carrier);

private:
    Engine::AssetRef<ProductDataConfig> _dataConfig;
    Engine::Ref<OrvelCore::Game::Misc::BoundsMB> _bounds;
};

// Marks an object that uses a product of type TProduct; nothing reads it.
template <typename TProduct>
class ProductUseContainer : public Engine::Behaviour {
public:
    static void Describe(Engine::ClassInfo<ProductUseContainer, Engine::Behaviour>& c) {
        c.Name("ProductUseContainer").Field("product", &ProductUseContainer::product);
    }

    Engine::Ref<TProduct> product;
};

// Marks an object that processes products; nothing reads it.
class ProcessingItem : public Engine::Behaviour {
public:
    static void Describe(Engine::ClassInfo<ProcessingItem, Engine::Behaviour>& c) {
        c.Name("ProcessingItem");
    }
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
