#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Matrix.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"
#include "platform/physics/geometry/Shapes.h"

#include <cstdint>

namespace Physics {

class PhysicsWorld;
class Rigidbody;

// A shape on a scene object that takes part in physics: solid (stops dynamic bodies, sends
// collision events) or a trigger (only reports overlaps). Placed by its object's transform and a
// local centre offset; it sits on its object's layer.
//
// A collider takes part while it is enabled and its object is active in the hierarchy. It belongs
// to the nearest rigid body on its object or a parent (looked up when the collider is enabled and
// whenever a rigid body is added or removed), otherwise it is static.
class Collider : public Engine::Component {
public:
    const Engine::Vector3& center() const { return _center; }
    void SetCenter(const Engine::Vector3& value);
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool value);
    // Surface properties for solid contacts: friction coefficient and bounciness (0 none, 1 full);
    // two colliders in contact use the average of theirs.
    float friction() const { return _friction; }
    void SetFriction(float value);
    float bounciness() const { return _bounciness; }
    void SetBounciness(float value);

    Rigidbody* attachedRigidbody() const;
    // The world box around the collider as its transform places it now, also while the collider is
    // disabled or its object inactive.
    Engine::Bounds bounds() const;
    // The collider's shape in world space as its transform places it now, or as the given world
    // matrix of its object places it.
    Shape WorldShape() const;
    Shape WorldShape(const Engine::Matrix4x4& objectToWorld) const;
    // The point of the collider nearest to position (position itself when inside).
    Engine::Vector3 ClosestPoint(const Engine::Vector3& position) const;

    // Authored fields: "_center", "_isTrigger", "_friction", "_bounciness".
    static void Describe(Engine::ClassInfo<Collider, Engine::Component>& c);

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The shape in world space given the object's world placement: the world centre, the rotation
    // (orthonormal axes) and the scale along each of the object's axes.
    virtual Shape MakeShape(const Engine::Vector3& worldCenter, const Mat3& rotation,
                            const Engine::Vector3& scale) const = 0;
    // The solid shape's inertia for mass 1 about its centre, in the object's axes.
    virtual Vec3 UnitInertia(const Engine::Vector3& scale) const = 0;
    // Tells the physics world that the shape changed so queries see it before the next step.
    void MarkChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    Engine::Vector3 _center{0.0f};
    bool _isTrigger = false;
    float _friction = 0.6f;
    float _bounciness = 0.0f;

    // Kept by the physics world while the collider is registered.
    PhysicsWorld* _world = nullptr;
    int _slot = -1;
};

} // namespace Physics
