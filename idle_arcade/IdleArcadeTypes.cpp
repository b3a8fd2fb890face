/*
 * Enters the idle-arcade classes in the engine's type registry. The public function triggers
 * RegisterOnce through a static, and RegisterOnce mixes direct Engine::Register lists with calls
 * to the registration functions of navigation, walkers, character modules, arrangers and products.
 * A new authored class has to be added to one of these lists, since nothing here finds classes by
 * itself.
 */
#include "idle_arcade/IdleArcadeTypes.h"

#include "foundation/arrangers/ArrangerTypes.h"
#include "idle_arcade/animation/AnimationItem.h"
#include "idle_arcade/character_modules/CharacterModuleTypes.h"
#include "idle_arcade/characters/CharacterModule.h"
#include "idle_arcade/characters/CharacterView.h"
#include "idle_arcade/characters/InteractorCharacterView.h"
#include "idle_arcade/characters/MainCharacterView.h"
#include "idle_arcade/follow/RunFollower.h"
#include "idle_arcade/installers/IdleArcadeProjectInstaller.h"
#include "idle_arcade/installers/IdleArcadeSceneInstaller.h"
#include "idle_arcade/installers/InteractorCharacterInstaller.h"
#include "idle_arcade/installers/MainCharacterInstaller.h"
#include "idle_arcade/installers/MainCharacterWalkerInstaller.h"
#include "idle_arcade/installers/MiniGamesInstaller.h"
#include "idle_arcade/installers/ProductsInstaller.h"
#include "idle_arcade/interaction/InteractItem.h"
#include "idle_arcade/navigation/NavigationTypes.h"
#include "idle_arcade/popups/InteractPopUp.h"
#include "idle_arcade/products/ProductTypes.h"
#include "idle_arcade/rooms/RoomDataConfig.h"
#include "idle_arcade/settings/GraduallyPayingSettings.h"
#include "idle_arcade/settings/IdleArcadeSettings.h"
#include "idle_arcade/settings/InteractSettings.h"
#include "idle_arcade/settings/SnakeRunFollowSettings.h"
#include "idle_arcade/settings/VisitorSettings.h"
#include "idle_arcade/vfx/VfxItem.h"
#include "idle_arcade/walkers/WalkerControllerTypes.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelSDK::Modules::IdleArcade {

namespace {

// Has no guard of its own against a second run; call it only through RegisterIdleArcadeTypes.
void RegisterOnce() {
    RegisterNavigationTypes();
    using namespace Characters;
    Engine::Register<CharacterView, InteractorCharacterView, MainCharacterView, CharacterModule,
                     InteractorCharacterModule, MainCharacterModule, InteractorCharacterSensorModule,
                     SurroundInteractorCharacterSensorModule>();
    using namespace ModuleSettings;
    Engine::Register<InteractSettings, GraduallyPayingSettings, IdleArcadeSettings, VisitorSettings,
                     SnakeRunFollowSettings, Rooms::RoomDataConfig, Rooms::RoomsGroupDataConfig,
                     Vfx::PuffVfxItem, Follow::RunFollower>();
    using namespace Installers;
    // A template is not a type by itself, so InteractorCharacterInstaller is registered for one
    // view type; another view type needs its own entry.
    Engine::Register<IdleArcadeProjectInstaller, IdleArcadeSceneInstaller, ProductsInstaller,
                     MiniGamesInstaller, InteractorCharacterInstaller<Characters::InteractorCharacterView>,
                     MainCharacterInstaller, MainCharacterWalkerInstaller>();
    Engine::Register<Animation::AnimationItem, Interaction::InteractSpot, Interaction::TheInteractItem,
                     Interaction::InteractionIgnore, PopUps::InteractPopUp>();
    Walkers::RegisterWalkerControllerTypes();
    Characters::RegisterCharacterModuleTypes();
    // The carriers are laid out by the foundation's arrangers.
    OrvelCore::Game::Misc::RegisterArrangerTypes();
    Products::RegisterProductTypes();
}

} // namespace

void RegisterIdleArcadeTypes() {
    // A local static is initialised on the first call only, and concurrent first calls wait for
    // it. The comma expression drops the void result and yields true. Should RegisterOnce throw,
    // the static stays uninitialised and the next call runs the whole registration again, from
    // navigation on.
    static const bool registered = (RegisterOnce(), true);
    (void)registered;
}

} // namespace OrvelSDK::Modules::IdleArcade
