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
    Engine::Register<SimpleStoryLevelsCollection, Level, LevelInstaller, LevelId, LevelSeasonInfo,
                     LevelBossInfo, LevelVisualBounds, LevelTheme, LevelGCTDisable, LevelSkybox,
                     SceneContextRunner, FinishTriggerEnter, InPlaySpot, InPlayBillboard, ShootBox,
                     UI::TransitionOverlayManager>();
}

} // namespace OrvelCore::Game::Levels
