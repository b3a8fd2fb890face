/*
 * Registers the authored fields of an upgrade property, pairing each key with its member.
 */
#include "framework/kernel/config/UpgradePropertyDataConfig.h"

namespace OrvelCore::Game::Configs::DataConfigs {

void UpgradePropertyDataConfig::Describe(Engine::ClassInfo<UpgradePropertyDataConfig, DataConfig>& c) {
    c.Name("UpgradePropertyDataConfig");
    using Self = UpgradePropertyDataConfig;
    // Each enable flag is registered as a field like the others: nothing here links it to the
    // config it governs, so a disabled price or milestone config is still described along with the
    // rest.
    c.Field("id", &Self::id)
        .Field("enableAppearance", &Self::enableAppearance)
        .Field("ownView", &Self::ownView)
        .Field("viewTemplate", &Self::viewTemplate)
        .Field("caption", &Self::caption)
        .Field("description", &Self::description)
        .Field("icon", &Self::icon)
        .Field("maxLevel", &Self::maxLevel)
        .Field("enablePrice", &Self::enablePrice)
        .Field("priceConfig", &Self::priceConfig)
        .Field("valueConfig", &Self::valueConfig)
        .Field("enableMilestone", &Self::enableMilestone)
        .Field("milestoneConfig", &Self::milestoneConfig);
}

} // namespace OrvelCore::Game::Configs::DataConfigs
