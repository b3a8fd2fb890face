#include "framework/levels_economy/levels/LevelTypes.h"

#include "framework/levels_economy/level_items/FinishTriggerEnter.h"
#include "framework/levels_economy/level_items/InPlayBillboard.h"
#include "framework/levels_economy/level_items/InPlaySpot.h"
#include "framework/levels_economy/level_items/ShootBox.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/levels_economy/levels/LevelInstaller.h"
#include "framework/levels_economy/levels/LevelRecords.h"
#include "framework/levels_economy/levels/LevelSkybox.h"
#include "framework/levels_economy/levels/SceneContextRunner.h"
#include "framework/levels_economy/levels/SimpleStoryLevelsCollection.h"
#include "framework/ui/transition/TransitionOverlayManager.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelCore::Game::Levels {

void RegisterLevelTypes() {
    using Engine::AssetRegistry;
    using Engine::ComponentRegistry;
    AssetRegistry::Register<SimpleStoryLevelsCollection>("SimpleStoryLevelsCollection");
    ComponentRegistry::Register<Level>("Level");
    ComponentRegistry::Register<LevelInstaller>("LevelInstaller");
    ComponentRegistry::Register<LevelId>("LevelId");
    ComponentRegistry::Register<LevelSeasonInfo>("LevelSeasonInfo");
    ComponentRegistry::Register<LevelBossInfo>("LevelBossInfo");
    ComponentRegistry::Register<LevelVisualBounds>("LevelVisualBounds");
    ComponentRegistry::Register<LevelTheme>("LevelTheme");
    ComponentRegistry::Register<LevelGCTDisable>("LevelGCTDisable");
    ComponentRegistry::Register<LevelSkybox>("LevelSkybox");
    ComponentRegistry::Register<SceneContextRunner>("SceneContextRunner");
    ComponentRegistry::Register<FinishTriggerEnter>("FinishTriggerEnter");
    ComponentRegistry::Register<InPlaySpot>("InPlaySpot");
    ComponentRegistry::Register<InPlayBillboard>("InPlayBillboard");
    ComponentRegistry::Register<ShootBox>("ShootBox");
    ComponentRegistry::Register<UI::TransitionOverlayManager>("TransitionOverlayManager");
}

} // namespace OrvelCore::Game::Levels
