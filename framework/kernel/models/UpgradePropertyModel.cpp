/*
 * Runs an upgrade's purchases on a saved record while caching the price and milestone count for
 * the current level. TryUpgrade adds a milestone or raises the level, writes the record, refreshes
 * the cache on a level step, and then dispatches. Code that changes the record through saveData
 * must call Validate, or the cached numbers stay those of the old level.
 */
#include "framework/kernel/models/UpgradePropertyModel.h"

#include "foundation/tools/NumberExtensions.h"
#include "platform/log/Log.h"

#include <limits>

namespace OrvelCore::Game::Models {

namespace {

// The authored config, or the defaults when none is authored.
Balance::GameBalancePropertyConfig
MakeOrDefault(const Configs::DataConfigs::UpgradePropertyDataConfig::BalanceConfig& authored) {
    return authored.empty() ? Balance::GameBalancePropertyConfig{} : authored.Make();
}

} // namespace

UpgradePropertyModel::UpgradePropertyModel(const DataConfig& dataConfig)
    : _dataConfig(&dataConfig)
    , _id(dataConfig.id)
    , _maxLevel(dataConfig.maxLevel)
    , _enableMilestone(dataConfig.enableMilestone)
    , _priceConfig(MakeOrDefault(dataConfig.priceConfig))
    , _valueConfig(MakeOrDefault(dataConfig.valueConfig))
    , _milestoneConfig(dataConfig.milestoneConfig.empty()
                           ? std::nullopt
                           : std::optional<BalanceConfig>(dataConfig.milestoneConfig.Make()))
    , _saveData(dataConfig.id) {
    // Needs the save record, since both computed numbers depend on the saved level.
    Validate();
}

int UpgradePropertyModel::level() {
    return _saveData.value()->level();
}

int UpgradePropertyModel::milestone() {
    return _saveData.value()->milestone();
}

bool UpgradePropertyModel::isMaxLevel() {
    if (_maxLevel <= 0) {
        // Counting the highest int as the maximum keeps the level + 1 in TryUpgrade from
        // overflowing.
        return level() == std::numeric_limits<int>::max();
    }
    // A saved level above the limit, as after maxLevel is lowered, also counts as the maximum.
    return level() >= _maxLevel;
}

int UpgradePropertyModel::priceInt() const {
    return Tools::NumberExtensions::TruncateToInt(_price);
}

double UpgradePropertyModel::prevValue() {
    const int current = level();
    // The lowest int has no predecessor, and subtracting 1 from it would overflow.
    return GetValue(current == std::numeric_limits<int>::min() ? current : current - 1);
}

double UpgradePropertyModel::nextValue() {
    // Below the maximum the level is below the highest int, so level + 1 does not overflow.
    return isMaxLevel() ? GetValue(level()) : GetValue(level() + 1);
}

std::optional<std::string> UpgradePropertyModel::valueMeasuringUnit() const {
    if (!_valueConfig.provideMeasuringUnits) {
        return std::nullopt;
    }
    return _valueConfig.measuringUnit;
}

void UpgradePropertyModel::Validate() {
    if (hasMilestone()) {
        _maxMilestone = _milestoneConfig->CalculateToInt(level());
    }
    _price = _priceConfig.Calculate(level());
}

bool UpgradePropertyModel::TryUpgrade() {
    if (isMaxLevel()) {
        Log::Error("Reached max level for " + _id + ".");
        return false;
    }
    const auto record = _saveData.value();
    // With a count of 3, three steps take the milestone from 0 to 3 and the fourth raises the
    // level. All four cost the same, because the price changes only with the level.
    if (hasMilestone() && record->milestone() < _maxMilestone) {
        record->SetMilestone(record->milestone() + 1);
    } else {
        const int newLevel = record->level() + 1;
        // With milestones off, the stored milestone is carried over unchanged.
        int newMilestone = record->milestone();
        if (hasMilestone()) {
            // The count of the level about to be reached.
            _maxMilestone = _milestoneConfig->CalculateToInt(newLevel);
            newMilestone = 0;
        }
        // One write, so that no run can end between the milestone and the level it pays for.
        record->SetLevelAndMilestone(newLevel, newMilestone);
        // Refreshed before the dispatch, so LevelUp listeners already read the new level's price.
        _price = _priceConfig.Calculate(newLevel);
        DispatchChange(LevelUp);
    }
    // A level step sends LevelUp and then Upgrade; a milestone step sends Upgrade alone.
    DispatchChange(Upgrade);
    return true;
}

void UpgradePropertyModel::SetReveal(Reveal newValue) {
    if (newValue == reveal) {
        return;
    }
    reveal = newValue;
    DispatchChange(Locked);
}

void UpgradePropertyModel::Reset() {
    _saveData.Delete(true);
    // Must follow the deletion, or the price would remain that of the deleted level.
    Validate();
}

void UpgradePropertyModel::Dispose() {
    _saveData.Dispose();
}

} // namespace OrvelCore::Game::Models
