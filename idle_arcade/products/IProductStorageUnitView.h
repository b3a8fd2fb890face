#pragma once

#include "foundation/signals/TheSignal.h"

namespace OrvelSDK::Modules::IdleArcade::Products {

// What a storage's spawners ask of the unit the storage belongs to, looked for on the spawner's own
// object: whether the unit is paid for, and the signal of its payment.
class IProductStorageUnitView {
public:
    virtual ~IProductStorageUnitView() = default;
    virtual bool isPayed() = 0;
    virtual OrvelSignals::TheSignal<>& onPayed() = 0;
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
