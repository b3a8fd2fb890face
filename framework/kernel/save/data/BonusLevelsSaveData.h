/*
 * Keeps two lists of level indexes and saves the whole record when a new index joins one of them.
 * Both setters go through AddOnce, which ends in DispatchChange, and both queries through
 * Contains. The property class at the end supplies the key and the link that DispatchChange needs;
 * without that link a change stays in memory and an error is logged.
 */
#pragma once

#include "framework/kernel/save/data/base/FileSaveData.h"
#include "platform/savefile/Codec.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

namespace OrvelCore::Game::SaveProperties::SaveData {

// Which bonus levels were offered and which were passed.
class BonusLevelsInternalSaveData : public Base::FileSaveData<BonusLevelsInternalSaveData> {
public:
    bool IsPrompted(int index) const { return Contains(_promptedIndexes, index); }
    void SetPrompted(int index) { AddOnce(_promptedIndexes, index); }
    bool IsPassed(int index) const { return Contains(_passedIndexes, index); }
    void SetPassed(int index) { AddOnce(_passedIndexes, index); }

    static auto StoredFields() {
        return std::tuple{
            SaveFile::Stored("_promptedIndexes", &BonusLevelsInternalSaveData::_promptedIndexes),
            SaveFile::Stored("_passedIndexes", &BonusLevelsInternalSaveData::_passedIndexes)};
    }

private:
    using Indexes = std::optional<std::vector<int>>;

    // An absent list answers false, the same as an empty one.
    static bool Contains(const Indexes& indexes, int index) {
        return indexes && std::find(indexes->begin(), indexes->end(), index) != indexes->end();
    }
    void AddOnce(Indexes& indexes, int index) {
        if (!indexes) {
            indexes.emplace();
        }
        // A repeat returns before DispatchChange, so setting index 3 twice stores one 3 and causes
        // one save.
        if (Contains(indexes, index)) {
            return;
        }
        indexes->push_back(index);
        DispatchChange();
    }

    Indexes _promptedIndexes;
    Indexes _passedIndexes;
};

class BonusLevelsSaveData : public Base::FileSavePropertyData<BonusLevelsInternalSaveData> {
public:
    using InternalSaveData = BonusLevelsInternalSaveData;
    std::string key() const override { return "BonusLevels"; }
};

} // namespace OrvelCore::Game::SaveProperties::SaveData
