/*
 * Holds the settings of an unloading unit and builds two lists from its carriers on demand: the
 * carriers themselves and the product kinds they accept. Both are cached on first use and dropped
 * together by SetProductsCarriers, so they describe the same set of carriers.
 */
#include "idle_arcade/products/CollectingModule.h"

#include "idle_arcade/interaction/InteractItem.h"
#include "idle_arcade/products/ProductDataConfig.h"
#include "idle_arcade/products/ProductsCarrier.h"

namespace OrvelSDK::Modules::IdleArcade::Products {

void CollectingModule::Describe(Engine::ClassInfo<CollectingModule, Engine::Behaviour>& c) {
    c.Name("CollectingModule")
        .Field("_productsInteractSpot", &CollectingModule::_productsInteractSpot)
        .Field("_productsCarriers", &CollectingModule::_productsCarriers)
        .Field("_takingOutDelay", &CollectingModule::_takingOutDelay)
        .Field("_progressiveTakingOutDelay", &CollectingModule::_progressiveTakingOutDelay)
        .Field("_progressiveTakingOutDelayRatio", &CollectingModule::_progressiveTakingOutDelayRatio)
        .Field("_minTakingOutDelay", &CollectingModule::_minTakingOutDelay);
}

void CollectingModule::SetPace(float delay, bool progressive, float ratio, float minDelay) {
    _takingOutDelay = delay;
    _progressiveTakingOutDelay = progressive;
    _progressiveTakingOutDelayRatio = ratio;
    _minTakingOutDelay = minDelay;
}

// References handed out earlier by productsCarriers() and acceptableProducts() must not be kept
// across this call, because the lists behind them are destroyed.
void CollectingModule::SetProductsCarriers(std::vector<ProductsCarrier*> carriers) {
    _productsCarriers.assign(carriers.begin(), carriers.end());
    _productsCarrierList.reset();
    _acceptableProducts.reset();
}

// Null carriers are left out, so callers can use the entries without testing them. A carrier
// destroyed after the list is built is not removed from it.
const ProductsCarrierList& CollectingModule::productsCarriers() {
    if (!_productsCarrierList) {
        ProductsCarrierList list;
        for (const Engine::Ref<ProductsCarrier>& carrier : _productsCarriers) {
            if (carrier.get() != nullptr) {
                list.push_back(carrier.get());
            }
        }
        list.CheckIsValid();
        _productsCarrierList = std::move(list);
    }
    return *_productsCarrierList;
}

// Kinds are appended as they come, without merging: two carriers accepting 2 and 1 kinds give 3
// entries. The controller's Step compares this count with the number of carriers.
const std::vector<const ProductDataConfig*>& CollectingModule::acceptableProducts() {
    if (!_acceptableProducts) {
        std::vector<const ProductDataConfig*> kinds;
        for (const Engine::Ref<ProductsCarrier>& carrier : _productsCarriers) {
            if (carrier.get() == nullptr) {
                continue;
            }
            for (const Engine::AssetRef<ProductDataConfig>& config : carrier->acceptableDataConfigs()) {
                if (config.get() != nullptr) {
                    kinds.push_back(config.get());
                }
            }
        }
        _acceptableProducts = std::move(kinds);
    }
    return *_acceptableProducts;
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
