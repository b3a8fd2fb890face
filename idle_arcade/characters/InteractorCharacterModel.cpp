/*
 * Keeps a character registered in the shared collection between Construct and Dispose, and holds
 * the blocks on its interactions by id. The weak token that Register returns tells Dispose whether
 * the collection can still be called. The player's movement calls build on the same blocks and
 * pass one id to both the interactions and the joystick, so a disable has to be matched by an
 * enable with the same id.
 */
#include "idle_arcade/characters/InteractorCharacterModel.h"

#include "framework/levels_economy/joystick/JoystickController.h"
#include "idle_arcade/characters/InteractorCharacterView.h"
#include "idle_arcade/characters/InteractorCharactersCollection.h"
#include "idle_arcade/products/InteractorCharacterProductCarriersController.h"
#include "idle_arcade/visitors/VisitorsStackingsCollection.h"

namespace OrvelSDK::Modules::IdleArcade::Characters {

void InteractorCharacterModel::Describe(
    Engine::ClassInfo<InteractorCharacterModel, Engine::NoBase, Di::IDisposable>& c) {
    // Construct uses the characters' collection unchecked because it is a required injection; the
    // two product controllers are optional and may be null.
    c.Inject("view", &InteractorCharacterModel::view)
        .Inject("visitorsStackingsCollection", &InteractorCharacterModel::visitorsStackingsCollection)
        .Inject("interactorCharactersCollection", &InteractorCharacterModel::interactorCharactersCollection)
        .InjectOptional("productCarriersController", &InteractorCharacterModel::productCarriersController)
        .InjectOptional("collectingProductsFromStoragesController",
                        &InteractorCharacterModel::collectingProductsFromStoragesController);
}

void InteractorCharacterModel::Construct() {
    // A live token means the model is already registered, so a repeated Construct does not
    // register it twice.
    if (_collectionAlive.expired()) {
        _collectionAlive = interactorCharactersCollection->Register(*this);
    }
}

void InteractorCharacterModel::Dispose() {
    // The collection may have ended first, with the scene.
    if (const std::shared_ptr<bool> alive = _collectionAlive.lock(); alive != nullptr && *alive) {
        // The plain pointer cannot show that the collection has ended, so this call needs a token
        // that both locks and reads true.
        interactorCharactersCollection->Unregister(*this);
    }
    // With the token cleared, a second Dispose does nothing and a later Construct can register
    // again.
    _collectionAlive.reset();
}

void InteractorCharacterModel::BlockInteractions(const Blocker& id) {
    // UnblockInteractions removes this same pair of id and false, so both calls need an equal id.
    _interactionPermissionAuditor.Add(id, false);
}

void InteractorCharacterModel::UnblockInteractions(const Blocker& id) {
    _interactionPermissionAuditor.Remove(id, false);
}

void MainCharacterModel::Describe(Engine::ClassInfo<MainCharacterModel, InteractorCharacterModel>& c) {
    c.InjectOptional("joystickEnablePermissionController",
                     &MainCharacterModel::joystickEnablePermissionController);
}

void MainCharacterModel::DisableMovement(const Blocker& id) {
    // Interactions are blocked even when there is no joystick controller to disable.
    BlockInteractions(id);
    if (joystickEnablePermissionController != nullptr) {
        joystickEnablePermissionController->Disable(id);
    }
}

// Undoes both halves of DisableMovement; UnblockInteractions alone would not enable the joystick
// again.
void MainCharacterModel::EnableMovement(const Blocker& id) {
    UnblockInteractions(id);
    if (joystickEnablePermissionController != nullptr) {
        joystickEnablePermissionController->Enable(id);
    }
}

} // namespace OrvelSDK::Modules::IdleArcade::Characters
