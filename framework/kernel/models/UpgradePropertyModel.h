#pragma once

#include "framework/kernel/balance/GameBalancePropertyConfig.h"
#include "framework/kernel/config/UpgradePropertyDataConfig.h"
#include "framework/kernel/models/CoreModel.h"
#include "framework/kernel/save/data/UpgradePropertySaveData.h"
#include "platform/di/Lifecycle.h"

#include <optional>
#include <string>

namespace OrvelCore::Game::Models {

// One upgrade: its saved level and milestone, its price and value by level, and its purchase step.
// The level and milestone persist in a record stored under the upgrade's id; the price and the
// milestone count are computed from the balance configs at construction and after each level step.
// The data config must outlive the model; the model reads its fields only while it is constructed.
class UpgradePropertyModel : public CoreModel, public Di::IDisposable {
public:
    using DataConfig = Configs::DataConfigs::UpgradePropertyDataConfig;
    using BalanceConfig = Balance::GameBalancePropertyConfig;

    // Whether the upgrade is shown; runtime only, never saved.
    enum class Reveal { Hidden = 0, Locked = 1, Showed = 2 };

    // Change codes.
    static constexpr unsigned int Upgrade = 1; // a purchase step happened
    static constexpr unsigned int LevelUp = 2; // the level rose
    static constexpr unsigned int Locked = 3;  // the reveal state changed

    // Set directly, it announces nothing (SetReveal does).
    Reveal reveal = Reveal::Showed;

    explicit UpgradePropertyModel(const DataConfig& dataConfig);

    const DataConfig& dataConfig() const { return *_dataConfig; }
    const std::string& id() const { return _id; }
    int level();
    int milestone();
    // 0 or less: no limit.
    int maxLevel() const { return _maxLevel; }
    const BalanceConfig& priceConfig() const { return _priceConfig; }
    const BalanceConfig& valueConfig() const { return _valueConfig; }
    // Null when the data config authors none.
    const BalanceConfig* milestoneConfig() const { return _milestoneConfig ? &*_milestoneConfig : nullptr; }
    bool hasMilestone() const { return _milestoneConfig.has_value() && _enableMilestone; }
    // With no limit, only the highest level an int holds counts as the maximum.
    bool isMaxLevel();
    bool isMaxMilestone() { return milestone() >= _maxMilestone; }
    // -1 while milestones are off.
    int maxMilestone() const { return _maxMilestone; }
    // The price of the next purchase step.
    double price() const { return _price; }
    int priceInt() const;
    double value() { return GetValue(level()); }
    int valueInt() { return GetValueInt(level()); }
    double prevValue();
    double prevValueDelta() { return value() - prevValue(); }
    // The next level's value; the current one's at the maximum level.
    double nextValue();
    double nextValueDelta() { return nextValue() - value(); }
    // The value's unit when the value config shows one.
    std::optional<std::string> valueMeasuringUnit() const;

    // Recomputes the milestone count (when milestones are on) and the price for the level; announces
    // nothing.
    void Validate();
    // One purchase step (the caller has paid `price` or made it free): a milestone, or at the last
    // milestone the next level with milestone 0, written to the record at once. False, with an error,
    // at the maximum level.
    bool TryUpgrade();
    double GetValue(int forLevel) const { return _valueConfig.Calculate(forLevel); }
    int GetValueInt(int forLevel) const { return _valueConfig.CalculateToInt(forLevel); }
    // Stores the state and dispatches Locked when it differs; otherwise nothing.
    void SetReveal(Reveal newValue);
    // Deletes the record (level 1, milestone 0; the stored key is removed), then validates. No change
    // is dispatched.
    void Reset();
    // Disposes the save record.
    void Dispose() override;

    SaveProperties::SaveData::UpgradePropertySaveData& saveData() { return _saveData; }

private:
    const DataConfig* _dataConfig;
    std::string _id;
    int _maxLevel;
    bool _enableMilestone;
    BalanceConfig _priceConfig;
    BalanceConfig _valueConfig;
    std::optional<BalanceConfig> _milestoneConfig;
    SaveProperties::SaveData::UpgradePropertySaveData _saveData;
    int _maxMilestone = -1;
    double _price = 0.0;
};

} // namespace OrvelCore::Game::Models
