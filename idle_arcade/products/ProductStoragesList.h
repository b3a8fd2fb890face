#pragma once

#include "foundation/behaviours/InjCoreBehaviour.h"
#include "foundation/extensions/CachedChildrenList.h"
#include "idle_arcade/products/ProductStorage.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string>

namespace OrvelSDK::Modules::IdleArcade::Products {

class ProductDataConfig;

// The storages on an object and below it.
class ProductStoragesList : public OrvelCore::Tools::CachedChildrenList<ProductStorage> {
public:
    using Base = OrvelCore::Tools::CachedChildrenList<ProductStorage>;

    static void Describe(Engine::ClassInfo<ProductStoragesList, Base>& c) { c.Name("ProductStoragesList"); }

    // The first listed storage of the kind; none when none.
    ProductStorage* GetByProduct(const std::string& id);
    ProductStorage* GetByProduct(const ProductDataConfig& config);
};

// A place for a storage's amount display; it shows nothing yet.
class ProductStorageAmountDisplay : public OrvelCore::Game::Core::InjCoreBehaviour {
public:
    static void
    Describe(Engine::ClassInfo<ProductStorageAmountDisplay, OrvelCore::Game::Core::InjCoreBehaviour>& c) {
        c.Name("ProductStorageAmountDisplay");
    }
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
