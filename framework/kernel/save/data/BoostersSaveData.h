/*
 * Holds a map from booster id to amount and saves the whole record on every SetAmount. The map is
 * created by the first write, so the queries have to cope with its absence. SetAmount replaces the
 * old amount rather than adding to it.
 */
#pragma once

#include "framework/kernel/save/data/base/FileSaveData.h"
#include "platform/savefile/Codec.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace OrvelCore::Game::SaveProperties::SaveData {

// How many of each booster the player holds.
class BoostersInternalSaveData : public Base::FileSaveData<BoostersInternalSaveData> {
public:
    // Tells whether an entry exists, not whether any are left: after SetAmount(id, 0) this is true
    // while GetAmount gives 0.
    bool Has(const std::string& boosterId) const {
        return _boostersAmount && _boostersAmount->contains(boosterId);
    }
    // Announces the change also when the amount stays the same.
    void SetAmount(const std::string& boosterId, int value) {
        if (!_boostersAmount) {
            _boostersAmount.emplace();
        }
        (*_boostersAmount)[boosterId] = value;
        DispatchChange();
    }
    int GetAmount(const std::string& boosterId) const {
        if (!_boostersAmount) {
            return 0;
        }
        // Uses find because operator[] would insert a missing id and cannot be called on a const
        // map.
        const auto found = _boostersAmount->find(boosterId);
        return found == _boostersAmount->end() ? 0 : found->second;
    }

    static auto StoredFields() {
        return std::tuple{SaveFile::Stored("_boostersAmount", &BoostersInternalSaveData::_boostersAmount)};
    }

private:
    std::optional<std::map<std::string, int>> _boostersAmount;
};

class BoostersSaveData : public Base::FileSavePropertyData<BoostersInternalSaveData> {
public:
    using InternalSaveData = BoostersInternalSaveData;
    std::string key() const override { return "BoostersSaveData"; }
};

} // namespace OrvelCore::Game::SaveProperties::SaveData
