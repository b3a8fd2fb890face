/*
 * Finds the carrier in a list that takes a given product kind and asks it about its content or
 * space. Lookups return the first match in list order, so a kind shared by two carriers would
 * reach only the earlier one; CheckIsValid tests for that and has to be called separately. Entries
 * must not be null.
 */
#include "idle_arcade/products/ProductsCarrierList.h"

#include "idle_arcade/products/ProductDataConfig.h"
#include "idle_arcade/products/ProductsCarrier.h"

#include <algorithm>
#include <stdexcept>

namespace OrvelSDK::Modules::IdleArcade::Products {

void ProductsCarrierList::CheckIsValid() const {
    for (std::size_t i = 0; i < size(); ++i) {
        // Starting at i + 1 tests each pair once: three carriers give 0-1, 0-2 and 1-2.
        for (std::size_t j = i + 1; j < size(); ++j) {
            const ProductsCarrier& first = *(*this)[i];
            const ProductsCarrier& second = *(*this)[j];
            for (const Engine::AssetRef<ProductDataConfig>& config : first.acceptableDataConfigs()) {
                if (config.get() != nullptr && second.IsAccepting(config->id)) {
                    throw std::logic_error("Intersection of acceptable products in carriers " + first.name() +
                                           " and " + second.name());
                }
            }
        }
    }
}

ProductsCarrier* ProductsCarrierList::GetBy(const ProductDataConfig& productConfig, bool throwIsNot) const {
    for (ProductsCarrier* carrier : *this) {
        if (carrier->IsAccepting(productConfig.id)) {
            return carrier;
        }
    }
    if (throwIsNot) {
        throw std::logic_error("Not products carrier that accepts " + productConfig.id);
    }
    return nullptr;
}

bool ProductsCarrierList::IsEmpty(const ProductDataConfig& productConfig) const {
    // With true, GetBy throws instead of returning null, so the result can be used directly.
    return GetBy(productConfig, true)->IsEmpty();
}

bool ProductsCarrierList::HasSpace(const ProductDataConfig& productConfig) const {
    return GetBy(productConfig, true)->HasSpace();
}

bool ProductsCarrierList::HasSpaceAny() const {
    // Looks at space alone, whatever kinds a carrier accepts. An empty list gives false.
    return std::any_of(begin(), end(), [](ProductsCarrier* carrier) { return carrier->HasSpace(); });
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
