/*
 * Two integers saved together as one record, under a key chosen per object instead of fixed in the
 * class. Every setter saves the whole record before it returns.
 */
#pragma once

#include "framework/kernel/save/data/base/FileSaveData.h"
#include "platform/savefile/Codec.h"

#include <string>
#include <tuple>

namespace OrvelCore::Game::SaveProperties::SaveData {

// An upgrade's level and milestone.
class UpgradePropertyInternalSaveData : public Base::FileSaveData<UpgradePropertyInternalSaveData> {
public:
    int level() const { return _level; }
    void SetLevel(int value) {
        _level = value;
        DispatchChange();
    }
    int milestone() const { return _milestone; }
    void SetMilestone(int value) {
        _milestone = value;
        DispatchChange();
    }
    // Both fields, written and announced once.
    void SetLevelAndMilestone(int level, int milestone) {
        // Both fields are set before the one DispatchChange, so listeners get no mixed pair;
        // SetLevel(2) followed by SetMilestone(3) on a new record would announce 2 and 0 in
        // between.
        _level = level;
        _milestone = milestone;
        DispatchChange();
    }

    static auto StoredFields() {
        return std::tuple{SaveFile::Stored("_level", &UpgradePropertyInternalSaveData::_level),
                          SaveFile::Stored("_milestone", &UpgradePropertyInternalSaveData::_milestone)};
    }

private:
    int _level = 1;
    int _milestone = 0;
};

// Stored under the upgrade's id.
class UpgradePropertySaveData : public Base::FileSavePropertyData<UpgradePropertyInternalSaveData> {
public:
    using InternalSaveData = UpgradePropertyInternalSaveData;
    explicit UpgradePropertySaveData(std::string key)
        : _key(std::move(key)) {}
    std::string key() const override { return _key; }

private:
    // Constant, so that the record stays under one key for the object's life.
    const std::string _key;
};

} // namespace OrvelCore::Game::SaveProperties::SaveData
