/*
 * Reaches the other side's transform and scene object through its collider handle, and gives null
 * when that handle no longer yields a collider.
 */
#include "platform/physics/Collision.h"

#include "platform/physics/Collider.h"

namespace Physics {

Engine::Transform* Collision::transform() const {
    Collider* other = _collider.get();
    return other == nullptr ? nullptr : other->transform();
}

Engine::SceneObject* Collision::sceneObject() const {
    Collider* other = _collider.get();
    return other == nullptr ? nullptr : other->sceneObject();
}

} // namespace Physics
