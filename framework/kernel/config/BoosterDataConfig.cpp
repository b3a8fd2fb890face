/*
 * Binds each authored key of a booster to the member of the same name, so renaming a key here
 * stops existing files from filling that member.
 */
#include "framework/kernel/config/BoosterDataConfig.h"

namespace OrvelCore::Game::Configs::DataConfigs {

void BoosterDataConfig::Describe(Engine::ClassInfo<BoosterDataConfig, DataConfig>& c) {
    c.Name("BoosterDataConfig");
    using Self = BoosterDataConfig;
    c.Field("id", &Self::id)
        .Field("label", &Self::label)
        .Field("description", &Self::description)
        .Field("icon", &Self::icon)
        .Field("earnAmount", &Self::earnAmount)
        .Field("startAmount", &Self::startAmount)
        .Field("value", &Self::value);
}

} // namespace OrvelCore::Game::Configs::DataConfigs
