#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"

#include <vector>

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Physics {

class Collider;
class Rigidbody;

// A point where two solid colliders touch, as seen by the receiver of the collision event.
struct ContactPoint {
    Engine::Vector3 point{0.0f};
    Engine::Vector3 normal{0.0f}; // points from the other collider towards this one
    float separation = 0.0f;      // negative while the two overlap
    // By handle: a kept collision reads them as null once they are destroyed.
    Engine::Ref<Collider> thisCollider;
    Engine::Ref<Collider> otherCollider;
};

// What a collision event tells its receiver about the other side.
class Collision {
public:
    Collider* collider() const { return _collider.get(); }    // the other collider
    Rigidbody* rigidbody() const { return _rigidbody.get(); } // its rigid body, if any
    Engine::Transform* transform() const;
    Engine::SceneObject* sceneObject() const;
    // Velocity of the other side relative to this one at the first contact.
    const Engine::Vector3& relativeVelocity() const { return _relativeVelocity; }
    int contactCount() const { return static_cast<int>(_contacts.size()); }
    const ContactPoint& GetContact(int index) const { return _contacts.at(static_cast<std::size_t>(index)); }
    const std::vector<ContactPoint>& contacts() const { return _contacts; }

private:
    friend class PhysicsWorld;

    Engine::Ref<Collider> _collider;
    Engine::Ref<Rigidbody> _rigidbody;
    Engine::Vector3 _relativeVelocity{0.0f};
    std::vector<ContactPoint> _contacts;
};

} // namespace Physics
