#pragma once

#include "idle_arcade/products/SpawnableProductStorage.h"

#include <vector>

namespace OrvelSDK::Modules::IdleArcade::Products {

// A source that never runs out: every promise is a new product from the pool, kept until it is got
// out, so that several characters may hold a promise at once. Returned products go back to the pool.
class InfiniteProductStorage : public SpawnableProductStorage {
public:
    static void Describe(Engine::ClassInfo<InfiniteProductStorage, SpawnableProductStorage>& c) {
        c.Name("InfiniteProductStorage");
    }

    int count() override { return -1; }
    bool Has() override { return true; }
    ProductView* PreGetOut() override;
    // Throws "Product is should be PreGetOut first <name> <id>" for a product not promised.
    void GetOutInternal(ProductView& product) override;
    ProductView* GetOutLastInternal() override;
    // The i-th product shrinks after 0.05 s x i when animated.
    void ReturnInternal(const ProductList& products, bool animate) override;
    void ReturnInternal(ProductView& product, bool animate) override;

private:
    void ReturnSingle(ProductView& product, bool animate, float delay);
    void CompleteReturn(ProductView& product);
    void Release(ProductView& product);

    std::vector<ProductView*> _preGetOutProducts;
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
