#pragma once

#include "framework/kernel/balance/IUpgradeModelSource.h"
#include "framework/kernel/balance/ValueProvider.h"
#include "framework/kernel/config/AssetRef.h"
#include "framework/kernel/config/UpgradePropertyDataConfig.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelCore::Game::Models {
class UpgradePropertyModel;
}

namespace OrvelCore::Game::Balance {

// Shared part of the upgrade providers: the model followed and the level asked for.
class UpgradeValueProviderState {
public:
    IUpgradeModelSource* upgradesController = nullptr;

    // The model of the upgrade from upgradesController; when it has none, logs "Didn't get upgrade
    // model for " + id and keeps the model it had.
    void SetConfig(const Configs::DataConfigs::UpgradePropertyDataConfig& config);
    void SetModel(Models::UpgradePropertyModel* model) { _model = model; }
    Models::UpgradePropertyModel* model() const { return _model; }
    // From then on the value is that level's instead of the current level's.
    void SetCustomUpgradeLevel(int level) { _customUpgradeLevel = level; }
    // The same with the model's maxLevel (-1, so the current level, for an upgrade without a limit).
    void SetCustomUpgradeLevelToMax();
    void ResetCustomUpgradeLevel() { _customUpgradeLevel = -1; }
    int customUpgradeLevel() const { return _customUpgradeLevel; }

protected:
    // The model, or null with an error naming the provider's reading.
    Models::UpgradePropertyModel* ModelForValue() const;

    Models::UpgradePropertyModel* _model = nullptr;
    // -1: the model's current level.
    int _customUpgradeLevel = -1;
};

// The upgrade's value as an int (truncated toward zero); 0 with an error before a model is set.
class UpgradeIntValueProvider : public IntValueProvider, public UpgradeValueProviderState {
public:
    int value() override;

    static void Describe(Engine::ClassInfo<UpgradeIntValueProvider, IntValueProvider>& c) {
        c.Name("UpgradeIntValueProvider");
        c.Inject("upgradesController", &UpgradeIntValueProvider::upgradesController);
    }
};

// The upgrade's value in single precision; 0 with an error before a model is set.
class UpgradeFloatValueProvider : public FloatValueProvider, public UpgradeValueProviderState {
public:
    float value() override;

    static void Describe(Engine::ClassInfo<UpgradeFloatValueProvider, FloatValueProvider>& c) {
        c.Name("UpgradeFloatValueProvider");
        c.Inject("upgradesController", &UpgradeFloatValueProvider::upgradesController);
    }
};

// Upgrade providers that follow their authored upgrade (`_upgradeConfig`) from their injection on.
class TheUpgradeIntValueProvider : public UpgradeIntValueProvider {
public:
    Configs::AssetRef<Configs::DataConfigs::UpgradePropertyDataConfig> _upgradeConfig;

    void Construct() override;
    static void Describe(Engine::ClassInfo<TheUpgradeIntValueProvider, UpgradeIntValueProvider>& c) {
        c.Name("TheUpgradeIntValueProvider");
        c.Field("_upgradeConfig", &TheUpgradeIntValueProvider::_upgradeConfig);
    }
};

class TheUpgradeFloatValueProvider : public UpgradeFloatValueProvider {
public:
    Configs::AssetRef<Configs::DataConfigs::UpgradePropertyDataConfig> _upgradeConfig;

    void Construct() override;
    static void Describe(Engine::ClassInfo<TheUpgradeFloatValueProvider, UpgradeFloatValueProvider>& c) {
        c.Name("TheUpgradeFloatValueProvider");
        c.Field("_upgradeConfig", &TheUpgradeFloatValueProvider::_upgradeConfig);
    }
};

} // namespace OrvelCore::Game::Balance
