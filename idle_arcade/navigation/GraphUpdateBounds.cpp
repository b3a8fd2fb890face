/*
 * Both classes fill their list of boxes on the first call to bounds() and return that same list
 * afterwards, so a collider that moves later keeps its old box.
 */
#include "idle_arcade/navigation/GraphUpdateBounds.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace OrvelSDK::Modules::IdleArcade::NavGraphTuners {

const std::vector<Engine::Bounds>& AssignColliderGraphUpdateBounds::bounds() {
    if (!_measured) {
        // Set before the collider is tested, so a missing one also counts as measured: the list
        // stays empty even if SetCollider is called later.
        _measured = true;
        if (_collider) {
            _bounds.push_back(_collider->bounds());
        }
    }
    return _bounds;
}

const std::vector<Engine::Bounds>& GetColliderGraphUpdateBounds::bounds() {
    if (!_measured) {
        _measured = true;
        if (_colliderOwner) {
            const std::vector<Physics::Collider*> colliders =
                _fromChild ? _colliderOwner->GetComponentsInChildren<Physics::Collider>(true)
                           : _colliderOwner->GetComponents<Physics::Collider>();
            for (const Physics::Collider* collider : colliders) {
                _bounds.push_back(collider->bounds());
            }
        }
    }
    return _bounds;
}

} // namespace OrvelSDK::Modules::IdleArcade::NavGraphTuners
