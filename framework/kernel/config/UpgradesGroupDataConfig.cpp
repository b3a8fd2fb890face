/*
 * Tells whether a group contains an upgrade id, by a linear scan that skips null items; an empty
 * group gives false.
 */
#include "framework/kernel/config/UpgradesGroupDataConfig.h"

#include <algorithm>

namespace OrvelCore::Game::Configs::DataConfigs::Groups {

bool UpgradesGroupDataConfig::Has(std::string_view id) const {
    return std::any_of(items.begin(), items.end(),
                       [id](const Item& item) { return item != nullptr && item->id == id; });
}

} // namespace OrvelCore::Game::Configs::DataConfigs::Groups
