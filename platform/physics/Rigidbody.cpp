/*
 * Keeps a body's motion state between physics steps and decides how calls from scripts change it.
 * Linear impulses and velocity changes act on the velocity at once, while continuous forces and
 * torques gather in fields for the next step. Velocities set here pass through axis masks derived
 * from the constraints, and changes that may set the body moving end in WakeUp.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/engine/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"

#include <glm/common.hpp>

namespace Physics {

void Rigidbody::SetMass(float value) {
    // The floor keeps the divisions by _mass in AddForce away from zero.
    _mass = glm::max(value, 1e-7f);
}

void Rigidbody::SetUseGravity(bool value) {
    _useGravity = value;
    WakeUp();
}

void Rigidbody::SetIsKinematic(bool value) {
    _isKinematic = value;
    WakeUp();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    // Stored first because both masks are read from it. Velocity (3, -2, 1) with Y frozen keeps
    // only its X and Z parts.
    _constraints = value;
    _velocity *= FreeAxes();
    _angularVelocity *= FreeRotationAxes();
    WakeUp();
}

void Rigidbody::SetVelocity(const Engine::Vector3& value) {
    _velocity = value * FreeAxes();
    WakeUp();
}

void Rigidbody::SetAngularVelocity(const Engine::Vector3& value) {
    _angularVelocity = value * FreeRotationAxes();
    WakeUp();
}

void Rigidbody::AddForce(const Engine::Vector3& force, ForceMode mode) {
    // Returns before WakeUp, so an ignored force doesn't wake the body either.
    if (_isKinematic) {
        return;
    }
    switch (mode) {
    case ForceMode::Force:
        // Uses the mass of the moment: force 10 on mass 2 adds 5, and a later SetMass does not
        // rescale it.
        _force += force / _mass;
        break;
    case ForceMode::Acceleration:
        _force += force;
        break;
    case ForceMode::Impulse:
        _velocity += (force / _mass) * FreeAxes();
        break;
    case ForceMode::VelocityChange:
        _velocity += force * FreeAxes();
        break;
    }
    WakeUp();
}

void Rigidbody::AddTorque(const Engine::Vector3& torque, ForceMode mode) {
    if (_isKinematic) {
        return;
    }
    switch (mode) {
    case ForceMode::Force:
        _torque += torque;
        break;
    case ForceMode::Acceleration:
        _angularAcceleration += torque;
        break;
    case ForceMode::Impulse:
        // Unlike an impulse in AddForce, this leaves the velocity alone for now.
        _angularImpulse += torque;
        break;
    case ForceMode::VelocityChange:
        _angularVelocity += torque * FreeRotationAxes();
        break;
    }
    WakeUp();
}

Engine::Vector3 Rigidbody::position() const {
    return transform()->position();
}

Engine::Quaternion Rigidbody::rotation() const {
    return transform()->rotation();
}

void Rigidbody::Sleep() {
    _sleeping = true;
    _velocity = Engine::Vector3(0.0f);
    _angularVelocity = Engine::Vector3(0.0f);
}

void Rigidbody::WakeUp() {
    _sleeping = false;
    // Stillness has to build up from zero again before the body can fall asleep.
    _stillTime = 0.0f;
}

void Rigidbody::OnEnable() {
    PhysicsWorld::of(*this).Register(*this);
}

void Rigidbody::OnDisable() {
    if (_world != nullptr) {
        _world->Unregister(*this);
    }
}

// Multiplying by this mask removes frozen motion: with X and Z frozen it is (0, 1, 0).
Engine::Vector3 Rigidbody::FreeAxes() const {
    return {HasConstraint(_constraints, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
            HasConstraint(_constraints, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
            HasConstraint(_constraints, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
}

Engine::Vector3 Rigidbody::FreeRotationAxes() const {
    return {HasConstraint(_constraints, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
            HasConstraint(_constraints, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
            HasConstraint(_constraints, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f};
}

} // namespace Physics
