#pragma once

#include <vector>

namespace OrvelSDK::Modules::IdleArcade::Products {

class ProductDataConfig;
class ProductsCarrier;

// The carriers of one owner in the order it filled them; each kind is accepted by one of them at most.
class ProductsCarrierList : public std::vector<ProductsCarrier*> {
public:
    using std::vector<ProductsCarrier*>::vector;

    // Throws "Intersection of acceptable products in carriers <i> and <j>" for the first pair that
    // shares a kind.
    void CheckIsValid() const;
    // The first carrier accepting the kind; none, or with throwIsNot a throw "Not products carrier
    // that accepts <id>".
    ProductsCarrier* GetBy(const ProductDataConfig& productConfig, bool throwIsNot) const;
    bool IsAccepting(const ProductDataConfig& productConfig) const {
        return GetBy(productConfig, false) != nullptr;
    }
    // Of the carrier accepting the kind; throws for a kind none accepts.
    bool IsEmpty(const ProductDataConfig& productConfig) const;
    bool HasSpace(const ProductDataConfig& productConfig) const;
    bool HasSpaceAny() const;
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
