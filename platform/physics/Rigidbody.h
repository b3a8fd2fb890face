#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"

namespace Physics {

class PhysicsWorld;

// Puts its object under the physics simulation. A dynamic body falls with gravity, is pushed by
// forces and stopped by solid colliders; a kinematic body moves only when its script moves it, but
// its colliders still raise trigger events and push dynamic bodies away. The body's position and
// rotation are its transform's; the simulation writes them back every physics step.
//
// A dynamic body that rests on something with a tiny speed for half a second falls asleep (is no
// longer moved) until a force, a velocity change, a touch by a moving body (a kinematic one moved
// by its script counts) or a collider it touches being removed wakes it. Moving a static collider by script
// does not wake the bodies on it.
class Rigidbody : public Engine::Component {
public:
    float mass() const { return _mass; }
    // Values below 1e-7 are raised to it.
    void SetMass(float value);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool value);
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool value);
    // Slowing of the movement and the turning, per second.
    float drag() const { return _drag; }
    void SetDrag(float value) { _drag = value; }
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float value) { _angularDrag = value; }
    RigidbodyConstraints constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints value);

    // World units per second; radians per second about the world axes.
    const Engine::Vector3& velocity() const { return _velocity; }
    void SetVelocity(const Engine::Vector3& value);
    const Engine::Vector3& angularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(const Engine::Vector3& value);

    // Continuous modes act over the next physics step; the others change the velocity at once.
    // Nothing happens to a kinematic body.
    void AddForce(const Engine::Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Engine::Vector3& torque, ForceMode mode = ForceMode::Force);

    Engine::Vector3 position() const;
    Engine::Quaternion rotation() const;

    // Authored fields: "_mass", "_useGravity", "_isKinematic", "_drag", "_angularDrag",
    // "_constraints" (the flags' number).
    static void Describe(Engine::ClassInfo<Rigidbody, Engine::Component>& c);

    bool IsSleeping() const { return _sleeping; }
    void Sleep();
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    Engine::Vector3 FreeAxes() const;
    Engine::Vector3 FreeRotationAxes() const;

    float _mass = 1.0f;
    bool _useGravity = true;
    bool _isKinematic = false;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    Engine::Vector3 _velocity{0.0f};
    Engine::Vector3 _angularVelocity{0.0f};
    // Gathered for the next step; torques and torque impulses wait for the inertia known then.
    Engine::Vector3 _force{0.0f}; // as an acceleration
    Engine::Vector3 _torque{0.0f};
    Engine::Vector3 _angularAcceleration{0.0f};
    Engine::Vector3 _angularImpulse{0.0f};
    bool _sleeping = false;
    float _stillTime = 0.0f;

    PhysicsWorld* _world = nullptr;
    int _slot = -1;
};

} // namespace Physics
