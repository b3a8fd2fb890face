/*
 * Binds the authored scatter keys to the members of the same name; the initialisers in the class
 * are what a freshly made config holds before any reading.
 */
#include "framework/kernel/config/GameCurrencyScatterDataConfig.h"

namespace OrvelCore::Game::Configs::DataConfigs {

void GameCurrencyScatterDataConfig::Describe(
    Engine::ClassInfo<GameCurrencyScatterDataConfig, DataConfig>& c) {
    c.Name("GameCurrencyScatterDataConfig");
    using Self = GameCurrencyScatterDataConfig;
    c.Field("maxCount", &Self::maxCount)
        .Field("radius", &Self::radius)
        .Field("force", &Self::force)
        .Field("forceAbsY", &Self::forceAbsY)
        .Field("torque", &Self::torque)
        .Field("vfx", &Self::vfx);
}

} // namespace OrvelCore::Game::Configs::DataConfigs
