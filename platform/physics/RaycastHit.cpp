/*
 * Finds a hit's rigid body and transform through its collider handle at call time, giving null
 * when the handle yields no collider.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"

namespace Physics {

Rigidbody* RaycastHit::rigidbody() const {
    Collider* hitCollider = collider.get();
    return hitCollider == nullptr ? nullptr : hitCollider->attachedRigidbody();
}

Engine::Transform* RaycastHit::transform() const {
    Collider* hitCollider = collider.get();
    return hitCollider == nullptr ? nullptr : hitCollider->transform();
}

} // namespace Physics
