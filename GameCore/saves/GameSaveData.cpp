/*
 * Changes the stall and start wood records in memory, and calls DispatchChange only once the new
 * contents are complete.
 */
#include "GameCore/saves/StallSaveData.h"
#include "GameCore/saves/TakenStartWoodsSaveData.h"
#include "idle_arcade/products/ProductDataConfig.h"
#include "idle_arcade/products/ProductView.h"

#include <algorithm>

namespace GameCore {

void StallInternalSaveData::SetProducts(
    const std::vector<OrvelSDK::Modules::IdleArcade::Products::ProductView*>& list) {
    // Each call rewrites the whole list, so an empty stack leaves an empty record.
    products.clear();
    for (const OrvelSDK::Modules::IdleArcade::Products::ProductView* product : list) {
        products.push_back(product->id());
    }
    DispatchChange();
}

bool TakenStartWoodsInternalSaveData::IsUsed(int index) const {
    return _used && std::find(_used->begin(), _used->end(), index) != _used->end();
}

void TakenStartWoodsInternalSaveData::SetUsed(int index) {
    // A record may have no list yet; creating one first gives push_back a vector to write to.
    if (!_used) {
        _used.emplace();
    }
    if (IsUsed(index)) {
        return;
    }
    _used->push_back(index);
    DispatchChange();
}

} // namespace GameCore
