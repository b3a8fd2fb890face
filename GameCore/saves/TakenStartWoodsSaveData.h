#pragma once

#include "framework/kernel/save/data/base/FileSaveData.h"
#include "framework/kernel/save/data/base/FileSavePropertyData.h"
#include "platform/savefile/Codec.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace GameCore {

class TakenStartWoodsInternalSaveData
    : public OrvelCore::Game::SaveProperties::SaveData::Base::FileSaveData<TakenStartWoodsInternalSaveData> {
public:
    // False too when a stored record has no list.
    bool IsUsed(int index) const;
    // Adds the index, then saves the record and announces it; an index already taken changes and
    // writes nothing.
    void SetUsed(int index);

    static auto StoredFields() {
        return std::tuple{SaveFile::Stored("_used", &TakenStartWoodsInternalSaveData::_used)};
    }

private:
    std::optional<std::vector<int>> _used;
};

// The indexes of the start woods the player has already taken.
class TakenStartWoodsSaveData : public OrvelCore::Game::SaveProperties::SaveData::Base::FileSavePropertyData<
                                    TakenStartWoodsInternalSaveData> {
public:
    using InternalSaveData = TakenStartWoodsInternalSaveData;
    std::string key() const override { return "TakenStartWoods"; }
};

} // namespace GameCore
