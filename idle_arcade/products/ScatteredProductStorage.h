#pragma once

#include "foundation/signals/TheSignal.h"
#include "idle_arcade/products/ProductStorage.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"

#include <map>
#include <vector>

namespace Engine {
class Transform;
}

namespace OrvelSDK::Modules::IdleArcade::Products {

// Products lying loose in the level, each remembered at its place. A promised product is locked until
// it is got out or returned, so two characters are never promised the same one. A product got out
// and returned stands at its place again but is not offered any more.
class ScatteredProductStorage : public ProductStorage {
public:
    // Where a product lay: its parent and its local pose.
    struct Origins {
        Engine::Ref<Engine::Transform> parent;
        Engine::Vector3 position{0.0f};
        Engine::Vector3 angles{0.0f};
        Engine::Vector3 scale{1.0f};
    };

    static void Describe(Engine::ClassInfo<ScatteredProductStorage, ProductStorage>& c);

    OrvelSignals::TheSignal<> onChange;

    void SetGettingOutFromBack(bool value) { _gettingOutFromBack = value; }
    const std::vector<Engine::Ref<ProductView>>& products() const { return _products; }

    // Registers a product where it lies; one already owned is warned about and left.
    void AddProduct(ProductView& product);

    int count() override { return static_cast<int>(_products.size()); }
    // Some listed product is active.
    bool Has() override;
    bool IsOwnerOf(const ProductView& product) override;
    ProductView* PreGetOut() override;
    // Throws "Product is not list <name> <id>" for a product not listed.
    void GetOutInternal(ProductView& product) override;
    ProductView* GetOutLastInternal() override;
    // The i-th product shrinks after 0.05 s x i when animated, then grows back at its place.
    void ReturnInternal(const ProductList& products, bool animate) override;
    void ReturnInternal(ProductView& product, bool animate) override;

private:
    // The listed active products from the back (or front); the first unlocked when asked.
    ProductView* FirstActive(bool skipLocked) const;
    bool IsLocked(const ProductView& product) const;
    int IndexOf(const ProductView& product) const;
    void ReturnSingle(ProductView& product, bool animate, float delay);
    void CompleteReturn(ProductView& product);

    bool _gettingOutFromBack = true;
    std::map<const ProductView*, Origins> _originsMap;
    std::vector<const ProductView*> _ownedProducts;
    std::vector<Engine::Ref<ProductView>> _products;
    std::vector<const ProductView*> _locked;
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
