#pragma once

#include "framework/kernel/save/data/base/FileSaveData.h"
#include "framework/kernel/save/data/base/FileSavePropertyData.h"
#include "platform/savefile/Codec.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace OrvelSDK::Modules::IdleArcade::Products {

class ProductsInternalSaveData
    : public OrvelCore::Game::SaveProperties::SaveData::Base::FileSaveData<ProductsInternalSaveData> {
public:
    // Sets or adds the kind's amount and stores the whole record.
    void SetAmount(const std::string& id, int value) {
        if (!_amount) {
            _amount.emplace();
        }
        (*_amount)[id] = value;
        DispatchChange();
    }
    // 0 for a kind never set.
    int GetAmount(const std::string& id) const {
        if (!_amount) {
            return 0;
        }
        const auto found = _amount->find(id);
        return found == _amount->end() ? 0 : found->second;
    }

    static auto StoredFields() {
        return std::tuple{SaveFile::Stored("_amount", &ProductsInternalSaveData::_amount)};
    }

private:
    std::optional<std::map<std::string, int>> _amount;
};

// Product amounts by kind, stored as one record under the key it is made with.
class ProductsSaveData
    : public OrvelCore::Game::SaveProperties::SaveData::Base::FileSavePropertyData<ProductsInternalSaveData> {
public:
    using InternalSaveData = ProductsInternalSaveData;

    explicit ProductsSaveData(std::string key)
        : _key(std::move(key)) {}

    std::string key() const override { return _key; }

private:
    std::string _key;
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
