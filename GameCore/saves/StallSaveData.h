#pragma once

#include "framework/kernel/save/data/base/FileSaveData.h"
#include "framework/kernel/save/data/base/FileSavePropertyData.h"
#include "platform/savefile/Codec.h"

#include <string>
#include <tuple>
#include <vector>

namespace OrvelSDK::Modules::IdleArcade::Products {
class ProductView;
}

namespace GameCore {

class StallInternalSaveData
    : public OrvelCore::Game::SaveProperties::SaveData::Base::FileSaveData<StallInternalSaveData> {
public:
    // Replaces the list by the products' kind ids, then saves the record and announces it.
    void SetProducts(const std::vector<OrvelSDK::Modules::IdleArcade::Products::ProductView*>& list);
    const std::vector<std::string>& GetProductsIds() const { return products; }

    static auto StoredFields() {
        return std::tuple{SaveFile::Stored("products", &StallInternalSaveData::products)};
    }

    std::vector<std::string> products;
};

// The products lying on the stall, by the id of their kind, from the bottom of its stack to the top.
class StallSaveData
    : public OrvelCore::Game::SaveProperties::SaveData::Base::FileSavePropertyData<StallInternalSaveData> {
public:
    using InternalSaveData = StallInternalSaveData;
    std::string key() const override { return "Stall"; }
};

} // namespace GameCore
