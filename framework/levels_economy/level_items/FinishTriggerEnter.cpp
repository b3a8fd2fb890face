/*
 * Announces through the hub the first finisher to enter a trigger.
 */
#include "framework/levels_economy/level_items/FinishTriggerEnter.h"

#include "foundation/declarations/OVSgnl.h"
#include "framework/levels_economy/level_items/IFinisher.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace OrvelCore::Game::Levels {

void FinishTriggerEnter::OnTriggerEnter(Physics::Collider& other) {
    if (_triggered) {
        return;
    }
    IFinisher* finisher = other.sceneObject()->GetComponentInParent<IFinisher>(true);
    if (finisher == nullptr) {
        return;
    }
    // Set before the dispatch, so an entry caused by a listener is ignored. Colliders without a
    // finisher return earlier and leave the trigger waiting.
    _triggered = true;
    if (hub != nullptr) {
        hub->Get<Misc::OVSgnl::FinishTriggerSignals::Reached>().Dispatch(finisher);
    }
}

} // namespace OrvelCore::Game::Levels
