#pragma once

#include "foundation/signals/TheSignal.h"
#include "framework/kernel/balance/IUpgradeModelSource.h"
#include "framework/kernel/config/AssetRef.h"
#include "framework/kernel/config/UpgradePropertyDataConfig.h"
#include "framework/kernel/models/UpgradePropertyModel.h"
#include "idle_arcade/characters/CharacterModule.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/math/Vector.h"

namespace OrvelSDK::Modules::IdleArcade::Characters {

// The player's running and walking speeds: fixed, or with the speed upgrade on, between their
// minimum and maximum by the upgrade's ratio (or a custom ratio or level while one is set). onChange
// tells of every change of the ratio's sources.
class MainCharacterSpeedModule : public MainCharacterModule {
public:
    using UpgradeConfig = OrvelCore::Game::Configs::DataConfigs::UpgradePropertyDataConfig;

    static void Describe(Engine::ClassInfo<MainCharacterSpeedModule, MainCharacterModule>& c);

    bool _enableSpeedUpgrade = false;
    OrvelCore::Game::Configs::AssetRef<UpgradeConfig> _speedRatioUpgradeConfig;
    Engine::Vector2 _runningSpeedMinMax{5.0f, 8.0f};
    Engine::Vector2 _walkingSpeedMinMax{3.0f, 4.5f};
    float _runningSpeed = 5.0f;
    float _walkingSpeed = 3.0f;
    OrvelCore::Game::Balance::IUpgradeModelSource* upgradesController = nullptr;
    OrvelSignals::TheSignal<> onChange;

    // Takes the upgrade's model and forwards its changes. With the upgrade on but no model to be had
    // (no config, no source or none for the config) it logs an error naming the object; the fixed
    // speeds then apply.
    void Construct() override;

    bool IsEnabledSpeedUpgrade() const { return _enableSpeedUpgrade; }
    float runningSpeed() const;
    float walkingSpeed() const;
    // The custom ratio when set; else the model's value at the custom level when one above 0 is set;
    // else the model's current value (0 without a model).
    float speedRatio() const;
    OrvelCore::Game::Models::UpgradePropertyModel* speedRatioUpgradeModel() const {
        return _speedRatioUpgradeModel;
    }

    // Each setter announces through onChange. The ratio is kept within [0, 1].
    void SetCustomSpeedRatio(float value);
    void ResetCustomSpeedRatio();
    void SetCustomUpgradeLevel(int level);
    void SetCustomUpgradeLevelToMax();
    void ResetCustomUpgradeLevel();

private:
    bool upgraded() const { return _enableSpeedUpgrade && _speedRatioUpgradeModel != nullptr; }
    float Between(const Engine::Vector2& minMax) const;

    // Owned by the upgrades' source, which lives as long as its context.
    OrvelCore::Game::Models::UpgradePropertyModel* _speedRatioUpgradeModel = nullptr;
    float _customSpeedRatio = -1.0f;
    int _customUpgradeLevel = -1;
};

} // namespace OrvelSDK::Modules::IdleArcade::Characters
