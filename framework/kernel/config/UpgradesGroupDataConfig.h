#pragma once

#include "framework/kernel/config/GroupDataConfig.h"
#include "framework/kernel/config/UpgradePropertyDataConfig.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string_view>

namespace OrvelCore::Game::Configs::DataConfigs::Groups {

// The upgrades shown together (in one upgrades window).
class UpgradesGroupDataConfig : public GroupDataConfig<UpgradePropertyDataConfig> {
public:
    static void
    Describe(Engine::ClassInfo<UpgradesGroupDataConfig, GroupDataConfig<UpgradePropertyDataConfig>>& c) {
        c.Name("UpgradesGroupDataConfig");
    }
    // True when some upgrade carries the id (exact comparison).
    bool Has(std::string_view id) const;
};

} // namespace OrvelCore::Game::Configs::DataConfigs::Groups
