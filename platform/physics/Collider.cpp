#include "platform/physics/Collider.h"

#include "platform/engine/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/geometry/ShapeQueries.h"

#include <glm/common.hpp>

namespace Physics {

void Collider::SetCenter(const Engine::Vector3& value) {
    _center = value;
    MarkChanged();
}

void Collider::SetIsTrigger(bool value) {
    _isTrigger = value;
    MarkChanged();
}

void Collider::SetFriction(float value) {
    _friction = glm::max(value, 0.0f);
}

void Collider::SetBounciness(float value) {
    _bounciness = glm::clamp(value, 0.0f, 1.0f);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (_world != nullptr) {
        return _world->AttachedBody(const_cast<Collider&>(*this));
    }
    return GetComponentInParent<Rigidbody>(true);
}

Shape Collider::WorldShape() const {
    const Engine::Transform* placement = transform();
    return MakeShape(placement->TransformPoint(_center), placement->rotation(),
                     glm::abs(placement->lossyScale()));
}

Engine::Bounds Collider::bounds() const {
    Aabb box = BoundsOf(WorldShape());
    Engine::Bounds result;
    result.SetMinMax(box.min, box.max);
    return result;
}

Engine::Vector3 Collider::ClosestPoint(const Engine::Vector3& position) const {
    return Physics::ClosestPoint(WorldShape(), position);
}

void Collider::OnEnable() {
    PhysicsWorld::current().Register(*this);
}

void Collider::OnDisable() {
    if (_world != nullptr) {
        _world->Unregister(*this);
    }
}

void Collider::MarkChanged() {
    if (_world != nullptr) {
        _world->MarkChanged(*this);
    }
}

} // namespace Physics
