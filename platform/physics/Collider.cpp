/*
 * Keeps the settings colliders share and places their shape in the world. WorldShape splits the
 * object's matrix into centre, axes and scale and hands them to the subclass's MakeShape; bounds
 * and ClosestPoint build on its result. Enabling registers the collider with its physics world,
 * and MarkChanged reports later changes there.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/geometry/ShapeQueries.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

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
    // Friction is not part of the shape, so the world is not told of a change.
    _friction = glm::max(value, 0.0f);
}

void Collider::SetBounciness(float value) {
    _bounciness = glm::clamp(value, 0.0f, 1.0f);
}

Rigidbody* Collider::attachedRigidbody() const {
    // A registered collider asks its world; without one, the hierarchy is searched on every call.
    if (_world != nullptr) {
        return _world->AttachedBody(const_cast<Collider&>(*this));
    }
    return GetComponentInParent<Rigidbody>(true);
}

Shape Collider::WorldShape() const {
    return WorldShape(transform()->localToWorldMatrix());
}

Shape Collider::WorldShape(const Engine::Matrix4x4& world) const {
    // The world matrix gives the centre, the axes and the scale along each.
    Mat3 rotation(1.0f);
    Engine::Vector3 scale(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        Engine::Vector3 column(world[axis]);
        scale[axis] = glm::length(column);
        // A column of (0, 0, 2) gives scale 2 and axis (0, 0, 1). An axis scaled to nothing has no
        // direction, so it keeps the identity axis instead of being divided by zero.
        if (scale[axis] > 1e-12f) {
            rotation[axis] = column / scale[axis];
        }
    }
    // The fourth component of 1 makes the matrix's translation apply to the centre offset.
    Engine::Vector3 center = Engine::Vector3(world * glm::vec4(_center, 1.0f));
    return MakeShape(center, rotation, scale);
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
    PhysicsWorld::of(*this).Register(*this);
}

void Collider::OnDisable() {
    if (_world != nullptr) {
        _world->Unregister(*this);
    }
}

void Collider::MarkChanged() {
    // Without a world there is nobody to tell, so setters just store their value.
    if (_world != nullptr) {
        _world->MarkChanged(*this);
    }
}

} // namespace Physics
