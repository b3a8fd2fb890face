/*
 * Registers the framework's concrete data config classes in one call, which has to run before
 * authored files that name them are read. Abstract or templated bases such as DataConfig are left
 * out, since files name concrete classes. A new config class has to be added to the list below.
 */
#include "framework/kernel/config/DataConfigTypes.h"

#include "framework/kernel/config/BoosterDataConfig.h"
#include "framework/kernel/config/DonateButtonDataConfig.h"
#include "framework/kernel/config/GameCurrencyScatterDataConfig.h"
#include "framework/kernel/config/IdDataConfig.h"
#include "framework/kernel/config/TransitionOverlayDataConfig.h"
#include "framework/kernel/config/UpgradePropertyDataConfig.h"
#include "framework/kernel/config/UpgradesGroupDataConfig.h"
#include "framework/kernel/config/VirtualCameraIdDataConfig.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelCore::Game::Configs::DataConfigs {

void RegisterDataConfigTypes() {
    using Engine::AssetRegistry;
    Engine::Register<IdDataConfig, VirtualCameraIdDataConfig, Groups::UpgradesGroupDataConfig,
                     BoosterDataConfig, DonateButtonDataConfig, GameCurrencyScatterDataConfig,
                     TransitionOverlayDataConfig, UpgradePropertyDataConfig>();
}

} // namespace OrvelCore::Game::Configs::DataConfigs
