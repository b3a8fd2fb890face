/*
 * Sets up the dependency containers of the load scene and the game scene. The load scene needs
 * just its controller, which starts the whole load from its Construct. The game scene adds its
 * state handler, state machine, start controller and save data to the framework's bindings. The
 * sequence of calls matters, since steps with equal start-up orders run in the order their owners
 * were made.
 */
#include "GameCore/saves/GameSaveProperties.h"
#include "GameCore/saves/StallSaveData.h"
#include "GameCore/saves/TakenStartWoodsSaveData.h"
#include "GameCore/scenes/GameSceneInstaller.h"
#include "GameCore/scenes/GameStartController.h"
#include "GameCore/scenes/LoadGameController.h"
#include "GameCore/scenes/LoadSceneInstaller.h"
#include "GameCore/states/GameSceneStateHandler.h"
#include "GameCore/states/GameSceneStateMachine.h"
#include "foundation/di/ContainerExtensions.h"
#include "framework/kernel/installers/UnboundStep.h"
#include "framework/kernel/states/SceneStateHandler.h"
#include "idle_arcade/products/ProductStoragesCollection.h"
#include "platform/di/Container.h"

namespace GameCore {

namespace {
using OrvelCore::Tools::Extensions::ContainerExtensions;
constexpr const char* installer = "GameSceneInstaller";
} // namespace

void LoadSceneInstaller::InstallBindings(Di::Container& container) {
    ContainerExtensions::BindDefault<LoadGameController>(container);
}

void GameSceneInstaller::InstallBindings(Di::Container& container) {
    // Runs first so that the framework's owners come before the game's. GameStartController also
    // injects two objects that this method does not bind itself.
    OrvelCoreSceneInstaller::InstallBindings(container);
    using OrvelCore::Game::Installers::NoteUnboundStep;
    // 1
    ContainerExtensions::BindInterfacesAndBaseToAsDefault<OrvelCore::Game::States::SceneStateHandler,
                                                          GameSceneStateHandler>(container);
    // 2, in this order
    ContainerExtensions::BindDefault<GameSceneStateMachine>(container);
    ContainerExtensions::BindDefault<OrvelSDK::Modules::IdleArcade::Products::ProductStoragesCollection>(
        container);
    // Its start-up step has its own order, 1500, so its place here decides only against steps with
    // that same number.
    ContainerExtensions::BindDefault<GameStartController>(container);
    NoteUnboundStep(container, installer, "2", "WoodCollectController, SellCollectController (shared eager)",
                    "comes with the floating wood and the stall");
    NoteUnboundStep(container, installer, "2", "TreeHitController, ScytheController (shared eager)",
                    "comes with the trees and the crops");
    // These four are told apart in the container by their class and in the save by their key:
    // PaidWood, PaidSC, TakenStartWoods and Stall. A new one needs a key of its own, and changing
    // a key cuts it off from values already saved.
    ContainerExtensions::BindDefault<PaidWoodSaveProperty>(container);
    ContainerExtensions::BindDefault<PaidSCSaveProperty>(container);
    ContainerExtensions::BindDefault<TakenStartWoodsSaveData>(container);
    ContainerExtensions::BindDefault<StallSaveData>(container);
    NoteUnboundStep(container, installer, "2", "UpgradesCheatsController (shared eager)",
                    "comes with the game's upgrades");
    NoteUnboundStep(container, installer, "2", "HelperController (shared eager)", "comes with the AI helper");
}

} // namespace GameCore
