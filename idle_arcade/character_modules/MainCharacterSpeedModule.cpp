/*
 * Works out the player's speeds on demand: each getter reads the switch, the model and the custom
 * overrides afresh, and no result is stored. Construct looks the model up once and links its
 * change signal to the module's own, which the override setters raise too, so a listener needs one
 * subscription and then reads the speeds again. Until Construct has run there is no model and the
 * fixed speeds apply. The two overrides are kept apart, so resetting the ratio uncovers a level
 * set earlier.
 */
#include "idle_arcade/character_modules/MainCharacterSpeedModule.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/MathUtils.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace OrvelSDK::Modules::IdleArcade::Characters {

void MainCharacterSpeedModule::Describe(Engine::ClassInfo<MainCharacterSpeedModule, MainCharacterModule>& c) {
    using Self = MainCharacterSpeedModule;
    c.Name("MainCharacterSpeedModule")
        .Field("_enableSpeedUpgrade", &Self::_enableSpeedUpgrade)
        .Field("_speedRatioUpgradeConfig", &Self::_speedRatioUpgradeConfig)
        .Field("_runningSpeedMinMax", &Self::_runningSpeedMinMax)
        .Field("_walkingSpeedMinMax", &Self::_walkingSpeedMinMax)
        .Field("_runningSpeed", &Self::_runningSpeed)
        .Field("_walkingSpeed", &Self::_walkingSpeed)
        .InjectOptional("upgradesController", &Self::upgradesController);
}

void MainCharacterSpeedModule::Construct() {
    MainCharacterModule::Construct();
    const UpgradeConfig* config = _speedRatioUpgradeConfig.get();
    // The config is dereferenced only when both it and the optional controller are there.
    _speedRatioUpgradeModel =
        config != nullptr && upgradesController != nullptr ? upgradesController->GetModel(*config) : nullptr;
    if (_speedRatioUpgradeModel == nullptr) {
        // With the upgrade off, a missing model is a normal setup and is not logged.
        if (_enableSpeedUpgrade) {
            Log::Error(
                Log::Format("MainCharacterSpeedModule on '{0}' has no speed upgrade model: its fixed speeds "
                            "apply.",
                            sceneObject()->name()));
        }
        return;
    }
    // The model outlives nothing of ours: the forward ends itself once the module is gone.
    const std::shared_ptr<const Engine::ObjectLife> alive = life();
    // The handler uses this, so the life token is tested first: a change that arrives after the
    // module is gone must not reach onChange.
    auto forward = _speedRatioUpgradeModel->onChange().On([this, alive](unsigned int) {
        if (alive->alive) {
            onChange.Dispatch();
        }
    });
    // Captures the token alone and not this, so the test can still run after the module is
    // destroyed.
    forward->OffWhen([alive] { return !alive->alive; });
}

float MainCharacterSpeedModule::speedRatio() const {
    // Only a negative value means no override, so a custom ratio of 0 counts as set and holds
    // upgraded speeds at their minimum.
    if (_customSpeedRatio >= 0.0f) {
        return _customSpeedRatio;
    }
    if (_speedRatioUpgradeModel == nullptr) {
        return 0.0f;
    }
    // Level 0 and the reset value -1 both fall through to the model's current value.
    if (_customUpgradeLevel > 0) {
        return static_cast<float>(_speedRatioUpgradeModel->GetValue(_customUpgradeLevel));
    }
    return static_cast<float>(_speedRatioUpgradeModel->value());
}

float MainCharacterSpeedModule::Between(const Engine::Vector2& minMax) const {
    // With limits 5 and 8, a ratio of 0.5 gives 5 + 3 * 0.5 = 6.5. The clamp is for model values,
    // which speedRatio passes on unbounded: 1.4 gives 8 and not 9.2.
    return minMax.x + (minMax.y - minMax.x) * std::clamp(speedRatio(), 0.0f, 1.0f);
}

float MainCharacterSpeedModule::runningSpeed() const {
    // While the upgrade is off or has no model, a custom ratio or level has no effect on the
    // speed.
    return upgraded() ? Between(_runningSpeedMinMax) : _runningSpeed;
}

float MainCharacterSpeedModule::walkingSpeed() const {
    return upgraded() ? Between(_walkingSpeedMinMax) : _walkingSpeed;
}

void MainCharacterSpeedModule::SetCustomSpeedRatio(float value) {
    // The clamp also keeps a negative argument from being read as no override: -0.5 is stored as
    // 0.
    _customSpeedRatio = std::clamp(value, 0.0f, 1.0f);
    onChange.Dispatch();
}

void MainCharacterSpeedModule::ResetCustomSpeedRatio() {
    _customSpeedRatio = -1.0f;
    onChange.Dispatch();
}

void MainCharacterSpeedModule::SetCustomUpgradeLevel(int level) {
    _customUpgradeLevel = level;
    onChange.Dispatch();
}

void MainCharacterSpeedModule::SetCustomUpgradeLevelToMax() {
    // Without a model the custom level stays as it was, yet listeners are still notified.
    if (_speedRatioUpgradeModel != nullptr) {
        _customUpgradeLevel = _speedRatioUpgradeModel->maxLevel();
    }
    onChange.Dispatch();
}

void MainCharacterSpeedModule::ResetCustomUpgradeLevel() {
    _customUpgradeLevel = -1;
    onChange.Dispatch();
}

} // namespace OrvelSDK::Modules::IdleArcade::Characters
