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
    AssetRegistry::Register<IdDataConfig>("IdDataConfig");
    AssetRegistry::Register<VirtualCameraIdDataConfig>("VirtualCameraIdDataConfig");
    AssetRegistry::Register<Groups::UpgradesGroupDataConfig>("UpgradesGroupDataConfig");
    AssetRegistry::Register<BoosterDataConfig>("BoosterDataConfig");
    AssetRegistry::Register<DonateButtonDataConfig>("DonateButtonDataConfig");
    AssetRegistry::Register<GameCurrencyScatterDataConfig>("GameCurrencyScatterDataConfig");
    AssetRegistry::Register<TransitionOverlayDataConfig>("TransitionOverlayDataConfig");
    AssetRegistry::Register<UpgradePropertyDataConfig>("UpgradePropertyDataConfig");
}

} // namespace OrvelCore::Game::Configs::DataConfigs
