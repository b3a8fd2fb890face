/*
 * Finds the model of an upgrade through upgradesController and computes a provider's number from
 * it on each value() call, without caching the result. Both value() methods go through
 * ModelForValue, which logs and yields null until SetConfig or SetModel has stored a model. The
 * two authored variants call SetConfig from Construct, so upgradesController has to be set by
 * then.
 */
#include "framework/kernel/balance/UpgradeValueProviders.h"

#include "framework/kernel/models/UpgradePropertyModel.h"
#include "platform/log/Log.h"

namespace OrvelCore::Game::Balance {

void UpgradeValueProviderState::SetConfig(const Configs::DataConfigs::UpgradePropertyDataConfig& config) {
    // A missing controller takes the same error path as an upgrade without a model.
    Models::UpgradePropertyModel* model =
        upgradesController != nullptr ? upgradesController->GetModel(config) : nullptr;
    if (model == nullptr) {
        Log::Error("Didn't get upgrade model for " + config.id);
        return;
    }
    _model = model;
}

void UpgradeValueProviderState::SetCustomUpgradeLevelToMax() {
    if (Models::UpgradePropertyModel* model = ModelForValue()) {
        // The level is copied once: a later SetConfig to another upgrade keeps this number.
        // Without a model the custom level stays as it was.
        _customUpgradeLevel = model->maxLevel();
    }
}

Models::UpgradePropertyModel* UpgradeValueProviderState::ModelForValue() const {
    if (_model == nullptr) {
        Log::Error("Upgrade value provider has no upgrade model yet; its value is 0");
    }
    return _model;
}

int UpgradeIntValueProvider::value() {
    Models::UpgradePropertyModel* model = ModelForValue();
    if (model == nullptr) {
        return 0;
    }
    return _customUpgradeLevel == -1 ? model->valueInt() : model->GetValueInt(_customUpgradeLevel);
}

float UpgradeFloatValueProvider::value() {
    Models::UpgradePropertyModel* model = ModelForValue();
    if (model == nullptr) {
        return 0.0f;
    }
    return static_cast<float>(_customUpgradeLevel == -1 ? model->value()
                                                        : model->GetValue(_customUpgradeLevel));
}

namespace {

template <typename Provider>
void FollowAuthoredUpgrade(Provider& provider) {
    // Null covers both an unset reference and an asset of another class.
    if (const auto* config = provider._upgradeConfig.get()) {
        provider.SetConfig(*config);
    } else {
        Log::Error("Upgrade value provider has no upgrade config");
    }
}

} // namespace

void TheUpgradeIntValueProvider::Construct() {
    UpgradeIntValueProvider::Construct();
    FollowAuthoredUpgrade(*this);
}

void TheUpgradeFloatValueProvider::Construct() {
    UpgradeFloatValueProvider::Construct();
    FollowAuthoredUpgrade(*this);
}

} // namespace OrvelCore::Game::Balance
