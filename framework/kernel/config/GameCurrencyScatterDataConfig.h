/*
 * Holds the authored numbers and effect template for scattering currency pieces. It is plain data
 * with no logic of its own: the members are public and Describe ties them to their authored keys.
 */
#pragma once

#include "foundation/di/ParticleSystemMemoryPoolItem.h"
#include "framework/kernel/config/DataConfig.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/math/Vector.h"

namespace OrvelCore::Game::Configs::DataConfigs {

// How earned 3D currency pieces are thrown into the level.
class GameCurrencyScatterDataConfig : public DataConfig {
public:
    int maxCount = 10;
    float radius = 0.2f;
    Engine::Vector3 force{7.0f, 15.0f, 7.0f};
    bool forceAbsY = true;
    float torque = 720.0f;
    // Has no initialiser, so a config that authors no effect keeps a default-constructed template.
    Engine::TemplateOf<OrvelCore::Tools::ContainerAddons::ParticleSystemMemoryPoolItem> vfx;

    static void Describe(Engine::ClassInfo<GameCurrencyScatterDataConfig, DataConfig>& c);
};

} // namespace OrvelCore::Game::Configs::DataConfigs
