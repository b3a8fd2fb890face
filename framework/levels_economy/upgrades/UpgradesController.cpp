/*
 * Finds the model of an upgrade by a linear search over the ids and makes it when the search
 * fails, so the first config seen for an id decides its model.
 */
#include "framework/levels_economy/upgrades/UpgradesController.h"

namespace OrvelCore::Game::Upgrades {

Models::UpgradePropertyModel*
UpgradesController::GetModel(const Configs::DataConfigs::UpgradePropertyDataConfig& dataConfig) {
    for (const auto& model : _models) {
        if (model->id() == dataConfig.id) {
            return model.get();
        }
    }
    return CreateModel(dataConfig);
}

Models::UpgradePropertyModel*
UpgradesController::CreateModel(const Configs::DataConfigs::UpgradePropertyDataConfig& dataConfig) {
    // The vector holds owning pointers, so growing it moves no model and the addresses given out
    // stay valid.
    _models.push_back(std::make_unique<Models::UpgradePropertyModel>(dataConfig));
    return _models.back().get();
}

void UpgradesController::Dispose() {
    for (const auto& model : _models) {
        model->Dispose();
    }
    CoreController::Dispose();
}

} // namespace OrvelCore::Game::Upgrades
