#pragma once

#include "idle_arcade/products/ProductsCarrierList.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

#include <optional>
#include <vector>

namespace OrvelSDK::Modules::IdleArcade::Interaction {
class InteractSpot;
}

namespace OrvelSDK::Modules::IdleArcade::Products {

class ProductDataConfig;
class ProductsCarrier;

// A unit where characters unload: the spot they stand on (switched on once the unit's controller
// starts), its receiving carriers and the pace at which products fly in, the first at once, then one
// step per wait, each wait shorter by the ratio down to a floor when progressive.
class CollectingModule : public Engine::Behaviour {
public:
    static void Describe(Engine::ClassInfo<CollectingModule, Engine::Behaviour>& c);

    Interaction::InteractSpot* productsInteractSpot() const { return _productsInteractSpot.get(); }
    void SetProductsInteractSpot(Interaction::InteractSpot* spot) { _productsInteractSpot = spot; }
    float takingOutDelay() const { return _takingOutDelay; }
    float progressiveTakingOutDelayRatio() const { return _progressiveTakingOutDelayRatio; }
    float minTakingOutDelay() const { return _minTakingOutDelay; }
    bool IsProgressiveTakingOutDelay() const { return _progressiveTakingOutDelay; }
    void SetPace(float delay, bool progressive, float ratio = 0.9f, float minDelay = 0.025f);
    void SetProductsCarriers(std::vector<ProductsCarrier*> carriers);

    // On first use the carriers in their order, checked for a kind accepted twice; fixed from then on.
    const ProductsCarrierList& productsCarriers();
    // On first use every carrier's accepted kinds, in carrier order.
    const std::vector<const ProductDataConfig*>& acceptableProducts();

private:
    Engine::Ref<Interaction::InteractSpot> _productsInteractSpot;
    std::vector<Engine::Ref<ProductsCarrier>> _productsCarriers;
    float _takingOutDelay = 0.15f;
    bool _progressiveTakingOutDelay = false;
    float _progressiveTakingOutDelayRatio = 0.9f;
    float _minTakingOutDelay = 0.025f;
    std::optional<ProductsCarrierList> _productsCarrierList;
    std::optional<std::vector<const ProductDataConfig*>> _acceptableProducts;
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
