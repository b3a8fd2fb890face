/*
 * Gives a product its kind, its box and its hooks. The kind comes from the assigned config, and
 * the hooks that storages and carriers call do nothing unless a subclass overrides them. The
 * config's authored fields are described here as well.
 */
#include "idle_arcade/products/ProductView.h"

#include "foundation/bounds/BoundsMB.h"
#include "idle_arcade/products/ProductDataConfig.h"

namespace OrvelSDK::Modules::IdleArcade::Products {

void ProductDataConfig::Describe(
    Engine::ClassInfo<ProductDataConfig, OrvelCore::Game::Configs::DataConfigs::DataConfig>& c) {
    c.Name("ProductDataConfig")
        .Field("id", &ProductDataConfig::id)
        .Field("infinite", &ProductDataConfig::infinite)
        .Field("icon", &ProductDataConfig::icon)
        .Field("viewTemplate", &ProductDataConfig::viewTemplate);
}

void ProductView::Describe(Engine::ClassInfo<ProductView, OrvelCore::Game::Core::InjCoreBehaviour>& c) {
    c.Name("ProductView").Field("_dataConfig", &ProductView::_dataConfig);
}

const std::string& ProductView::id() const {
    // The id is returned by reference, so the case without a config needs a string that outlives
    // the call.
    static const std::string none;
    const ProductDataConfig* config = _dataConfig.get();
    return config != nullptr ? config->id : none;
}

void ProductView::SetDataConfig(ProductDataConfig* config) {
    _dataConfig = Engine::AssetRef<ProductDataConfig>(config);
}

OrvelCore::Game::Misc::BoundsMB* ProductView::bounds() {
    if (OrvelCore::Game::Misc::BoundsMB* kept = _bounds.get()) {
        return kept;
    }
    OrvelCore::Game::Misc::BoundsMB* found = GetComponent<OrvelCore::Game::Misc::BoundsMB>();
    // Only a hit is kept. After a miss the next call searches again, so a box added later is still
    // found.
    if (found != nullptr) {
        _bounds = found;
    }
    return found;
}

void ProductView::OnGetOutFromStorage(ProductStorage&) {}
void ProductView::OnReturnToStorage(ProductStorage&) {}
void ProductView::OnPreAddToCarrier(ProductsCarrier&) {}
void ProductView::OnAddToCarrierStart(ProductsCarrier&) {}
void ProductView::OnAddToCarrierComplete(ProductsCarrier&) {}

} // namespace OrvelSDK::Modules::IdleArcade::Products
