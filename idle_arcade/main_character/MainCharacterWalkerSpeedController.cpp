/*
 * One question, whether the player carries anything, decides both the walker's movementSpeed and
 * maxRatio. Construct subscribes Validate to three change signals, Initialize runs it once for the
 * starting state, and Dispose takes the subscriptions back. MainCharacterLocomotionRatioController
 * reads both values in its late tick, so they have to change together.
 */
#include "idle_arcade/main_character/MainCharacterWalkerSpeedController.h"

#include "idle_arcade/character_modules/CharacterMovingModule.h"
#include "idle_arcade/character_modules/MainCharacterSpeedModule.h"
#include "idle_arcade/characters/MainCharacterView.h"
#include "idle_arcade/products/InteractorCharacterProductCarriersController.h"
#include "idle_arcade/visitors/VisitorsStackingsCollection.h"
#include "idle_arcade/walkers/MainCharacterSimpleWalkerController.h"

namespace OrvelSDK::Modules::IdleArcade::Characters {

void MainCharacterWalkerSpeedController::Describe(
    Engine::ClassInfo<MainCharacterWalkerSpeedController, OrvelCore::Game::Controllers::ControllerInternal,
                      Di::IInitializable>& c) {
    c.Inject("visitorsStackingsCollection", &MainCharacterWalkerSpeedController::visitorsStackingsCollection)
        .Inject("productCarriersController", &MainCharacterWalkerSpeedController::productCarriersController)
        .Inject("simpleWalkerController", &MainCharacterWalkerSpeedController::simpleWalkerController)
        .Inject("mainCharacter", &MainCharacterWalkerSpeedController::mainCharacter);
}

void MainCharacterWalkerSpeedController::Construct() {
    ControllerInternal::Construct();
    _locomotionMovingModule = &mainCharacter->GetModule<LocomotionCharacterMovingModule>();
    _speedModule = &mainCharacter->GetModule<MainCharacterSpeedModule>();
    // The order of these three pushes matters: Dispose finds them by index, 0 for visitors, 1 for
    // the speed module and 2 for the carriers.
    _subscriptions.push_back(
        visitorsStackingsCollection->onChange().On({this, &MainCharacterWalkerSpeedController::Validate}));
    _subscriptions.push_back(
        _speedModule->onChange.On({this, &MainCharacterWalkerSpeedController::Validate}));
    _subscriptions.push_back(
        productCarriersController->onChange().On({this, &MainCharacterWalkerSpeedController::Validate}));
}

void MainCharacterWalkerSpeedController::Initialize() {
    // Without this the walker would keep its earlier speed and maxRatio would stay 1 until
    // something signals a change.
    Validate();
}

void MainCharacterWalkerSpeedController::Dispose() {
    // Anything but three entries means Construct did not finish or Dispose already ran, and the
    // indices below would not be valid.
    if (_subscriptions.size() == 3) {
        visitorsStackingsCollection->onChange().Off(_subscriptions[0]);
        productCarriersController->onChange().Off(_subscriptions[2]);
        // The module goes with the character's object, which may already be gone.
        if (mainCharacter.get() != nullptr) {
            _speedModule->onChange.Off(_subscriptions[1]);
        }
    }
    _subscriptions.clear();
    ControllerInternal::Dispose();
}

void MainCharacterWalkerSpeedController::Validate() {
    Walkers::MainCharacterSimpleWalkerController* walker = simpleWalkerController.get();
    // A signal can arrive when the walker or the character is gone. The module pointers below come
    // from the character, so they may be used only after this test.
    if (walker == nullptr || mainCharacter.get() == nullptr) {
        return;
    }
    // Either kind of load is enough: no visitors and one product already means walking.
    const bool carrying = visitorsStackingsCollection->visitorsCount() > 0 ||
                          productCarriersController->countAllCarryingProducts() > 0;
    if (carrying) {
        // At full walking speed the measured ratio is about 1, because it is taken against this
        // same speed. The cap is what lowers the blend: with a walking ratio of 0.5, a loaded
        // player shows 0.5.
        walker->movementSpeed = _speedModule->walkingSpeed();
        maxRatio = _locomotionMovingModule->walkingAnimationRatio();
    } else {
        walker->movementSpeed = _speedModule->runningSpeed();
        maxRatio = _locomotionMovingModule->runningAnimationRatio();
    }
}

} // namespace OrvelSDK::Modules::IdleArcade::Characters
