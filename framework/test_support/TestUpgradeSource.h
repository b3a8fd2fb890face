/*
 * Builds a model on the first request for an upgrade id and keeps it, so later requests for that
 * id get the same pointer, which lasts as long as its map entry.
 */
#pragma once

#include "framework/kernel/balance/IUpgradeModelSource.h"
#include "framework/kernel/config/UpgradePropertyDataConfig.h"
#include "framework/kernel/models/UpgradePropertyModel.h"

#include <map>
#include <memory>
#include <string>

namespace FrameworkTesting {

// Models by upgrade id, as the upgrades controller hands them out; none for the id "Unknown".
class TestUpgradeSource : public OrvelCore::Game::Balance::IUpgradeModelSource {
public:
    OrvelCore::Game::Models::UpgradePropertyModel*
    GetModel(const OrvelCore::Game::Configs::DataConfigs::UpgradePropertyDataConfig& config) override {
        // Tested before the map is touched, because operator[] below would otherwise leave an
        // empty entry for this id.
        if (config.id == "Unknown") {
            return nullptr;
        }
        auto& model = models[config.id];
        // A new id has just gained a null entry here; a known one keeps its first model, even if
        // the config passed now differs.
        if (model == nullptr) {
            model = std::make_unique<OrvelCore::Game::Models::UpgradePropertyModel>(config);
        }
        return model.get();
    }

    std::map<std::string, std::unique_ptr<OrvelCore::Game::Models::UpgradePropertyModel>> models;
};

} // namespace FrameworkTesting
