/*
 * Describes a room by a string id and gathers such configs in a group, with both registered by
 * name so that they can be made as data. Neither type has logic of its own.
 */
#pragma once

#include "framework/kernel/config/DataConfig.h"
#include "framework/kernel/config/GroupDataConfig.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string>

namespace OrvelSDK::Modules::IdleArcade::Rooms {

// A room's identity in saves and lookups.
class RoomDataConfig : public OrvelCore::Game::Configs::DataConfigs::DataConfig {
public:
    static void
    Describe(Engine::ClassInfo<RoomDataConfig, OrvelCore::Game::Configs::DataConfigs::DataConfig>& c) {
        c.Name("RoomDataConfig").Field("id", &RoomDataConfig::id);
    }

    // Starts empty, so data has to supply it; two rooms with the same id could not be told apart
    // by it.
    std::string id;
};

// An editable list of room configs.
class RoomsGroupDataConfig
    : public OrvelCore::Game::Configs::DataConfigs::Groups::GroupDataConfig<RoomDataConfig> {
public:
    static void Describe(
        Engine::ClassInfo<RoomsGroupDataConfig,
                          OrvelCore::Game::Configs::DataConfigs::Groups::GroupDataConfig<RoomDataConfig>>&
            c) {
        c.Name("RoomsGroupDataConfig");
    }
};

} // namespace OrvelSDK::Modules::IdleArcade::Rooms
