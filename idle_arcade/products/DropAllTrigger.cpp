/*
 * Drops the player's load when the player enters this object's trigger. Construct hooks a handler
 * to the object's trigger-enter signal, the handler calls DropAllController::DropAll, and _alive
 * switches it off once the view is destroyed.
 */
#include "idle_arcade/products/DropAllTrigger.h"

#include "foundation/contacts/ContactSignals.h"
#include "idle_arcade/characters/MainCharacterView.h"
#include "idle_arcade/products/DropAllController.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace OrvelSDK::Modules::IdleArcade::Products {

void DropAllTrigger::Describe(Engine::ClassInfo<DropAllTrigger, OrvelCore::Game::UI::CoreView>& c) {
    c.Name("DropAllTrigger").Inject("dropAllController", &DropAllTrigger::dropAllController);
}

void DropAllTrigger::Construct() {
    CoreView::Construct();
    const std::weak_ptr<bool> alive = _alive;
    // The handler holds this as a raw pointer, so it tests for expiry first, before it reads
    // dropAllController.
    OrvelCore::Tools::Physics::ContactSignals::AddTriggerEnterSignal(*sceneObject())
        .On([this, alive](const OrvelCore::Tools::Physics::ContactSignals::Contact& contact) {
            const ::Physics::Collider* other = contact.other.get();
            // Only a collider whose own object carries the player's view.
            if (alive.expired() || other == nullptr || dropAllController == nullptr ||
                other->sceneObject()->GetComponent<Characters::MainCharacterView>() == nullptr) {
                return;
            }
            dropAllController->DropAll();
        });
}

void DropAllTrigger::OnDestroy() {
    // Comes before the base teardown, so a contact arriving during it is already ignored.
    _alive.reset();
    CoreView::OnDestroy();
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
