#pragma once

#include <memory>
#include <vector>

#include "framework/kernel/balance/IUpgradeModelSource.h"
#include "framework/kernel/controllers/CoreController.h"
#include "framework/kernel/models/UpgradePropertyModel.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelCore::Game::Upgrades {

// Keeps one model per upgrade id for the whole run, so that every panel, storage, module and dialog
// of an upgrade shares it. Models are made on first request and kept until the run ends.
class UpgradesController : public Controllers::CoreController, public Balance::IUpgradeModelSource {
public:
    static void Describe(
        Engine::ClassInfo<UpgradesController, Controllers::CoreController, Balance::IUpgradeModelSource>&) {}

    const std::vector<std::unique_ptr<Models::UpgradePropertyModel>>& models() const { return _models; }

    // The model whose id equals the config's (exact comparison), made when there is none.
    Models::UpgradePropertyModel*
    GetModel(const Configs::DataConfigs::UpgradePropertyDataConfig& dataConfig) override;

    void Dispose() override;

private:
    Models::UpgradePropertyModel*
    CreateModel(const Configs::DataConfigs::UpgradePropertyDataConfig& dataConfig);

    std::vector<std::unique_ptr<Models::UpgradePropertyModel>> _models;
};

} // namespace OrvelCore::Game::Upgrades
