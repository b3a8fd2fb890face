/*
 * Hands the types a level scene is built from to the engine's type registry in a single call: the
 * story collection, the level and its authored records, level items, currency views and the
 * transition overlay manager. The list is a template argument pack, so each type must be complete
 * here, which is why its header is included above.
 */
#include "framework/levels_economy/levels/LevelTypes.h"

#include "framework/levels_economy/currencies/GameCurrency3DView.h"
#include "framework/levels_economy/currencies/GameCurrencyCarrierContainer.h"
#include "framework/levels_economy/currencies/GameCurrencyMagnetUser.h"
#include "framework/levels_economy/currencies/PlayerSoftCurrencyConsumer.h"
#include "framework/levels_economy/level_items/FinishTriggerEnter.h"
#include "framework/levels_economy/level_items/InPlayBillboard.h"
#include "framework/levels_economy/level_items/InPlaySpot.h"
#include "framework/levels_economy/level_items/ShootBox.h"
#include "framework/levels_economy/level_items/TestDonateButtons.h"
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
    // A new level component needs an entry in this list and its include to be registered by this
    // call. SimpleStoryLevelsCollection stands here without its bases, since those have pure
    // virtual methods and cannot be instantiated. LevelGCTDisable describes no fields: its
    // presence on an object is all it carries.
    Engine::Register<SimpleStoryLevelsCollection, Level, LevelInstaller, LevelId, LevelSeasonInfo,
                     LevelBossInfo, LevelVisualBounds, LevelTheme, LevelGCTDisable, LevelSkybox,
                     SceneContextRunner, FinishTriggerEnter, InPlaySpot, InPlayBillboard, ShootBox,
                     TestDonateButtons, UI::TransitionOverlayManager, Currencies::GameCurrency3DView,
                     Currencies::BillGameCurrency3DView, Currencies::GemGameCurrency3DView,
                     Currencies::PlayerSoftCurrencyConsumer, Currencies::StackingGameCurrencyCarrierContainer,
                     Currencies::GameCurrencyMagnetUser>();
}

} // namespace OrvelCore::Game::Levels
