/*
 * Passes one flat list of classes to the engine's registry. Each class listed has a Describe that
 * gives its registered name, so a new one needs both that and an entry here. GameStartController
 * and LoadGameController stay out: their Describe lists injections and sets no name.
 */
#include "GameCore/GameTypes.h"

#include "GameCore/configs/GameDataConfigs.h"
#include "GameCore/scenes/GCCommonInstallers.h"
#include "GameCore/scenes/GameSceneContextRunner.h"
#include "GameCore/scenes/GameSceneInstaller.h"
#include "GameCore/scenes/LoadSceneInstaller.h"
#include "GameCore/scenes/LoadSceneViews.h"
#include "GameCore/settings/GameplaySettings.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace GameCore {

void RegisterGameTypes() {
    Engine::Register<LoadProgressView, LoadMusic, FPSManager, LoadSceneInstaller, GameSceneInstaller,
                     GameSceneContextRunner, GCCommonProjectInstaller, GCCommonPreProjectInstaller,
                     GameplaySettings, InteractPlatformIdDataConfig, ProductPriceDataConfig, SellerDataConfig,
                     SellersGroupDataConfig>();
}

} // namespace GameCore
