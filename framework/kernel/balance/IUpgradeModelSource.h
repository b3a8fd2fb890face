#pragma once

#include "framework/kernel/config/UpgradePropertyDataConfig.h"

namespace OrvelCore::Game::Models {
class UpgradePropertyModel;
}

namespace OrvelCore::Game::Balance {

// Where upgrade value providers get an upgrade's model: the upgrades controller implements it and is
// bound under it.
class IUpgradeModelSource {
public:
    virtual ~IUpgradeModelSource() = default;
    // The model of the upgrade, made on first request; null when there is none for it. The source
    // owns the model for the life of its context.
    virtual Models::UpgradePropertyModel*
    GetModel(const Configs::DataConfigs::UpgradePropertyDataConfig& config) = 0;
};

} // namespace OrvelCore::Game::Balance
