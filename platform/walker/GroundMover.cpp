/*
 * Keeps a walker's feet on the ground by steering its rigidbody's velocity. CheckGround casts a
 * ray and stores the ground height and grounded state, which SetVelocity then uses to replace the
 * vertical speed. SetVelocity in turn stores the speed asked for, which the next CheckGround
 * reads, so each physics step should check first and set afterwards. Both go through Ready, which
 * does the setup.
 */
#include "platform/walker/GroundMover.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace Walker {

bool GroundMover::Ready() {
    if (_body && _capsule) {
        return true;
    }
    auto* body = GetComponent<Physics::Rigidbody>();
    auto* capsule = GetComponent<Physics::CapsuleCollider>();
    if (body == nullptr || capsule == nullptr) {
        if (!_reportedMissing) {
            Log::Error(
                Log::Format("GroundMover {0} needs a Rigidbody and a CapsuleCollider on its object", name()));
            _reportedMissing = true;
        }
        return false;
    }
    // The capsule is shaped only once, here; later changes to the collider fields do not reach it,
    // while CheckGround keeps reading stepHeight.
    _body = body;
    _capsule = capsule;
    body->SetUseGravity(false);
    body->SetConstraints(Physics::RigidbodyConstraints::FreezeRotation);
    // A capsule cannot be shorter than its diameter. The defaults give height 1.7 and centre 1.15,
    // spanning 0.3 to 2.0.
    const float height = std::max(colliderHeight - stepHeight, 2.0f * colliderRadius);
    capsule->SetDirection(1);
    capsule->SetRadius(colliderRadius);
    capsule->SetHeight(height);
    capsule->SetCenter(Engine::Vector3(0.0f, stepHeight + height * 0.5f, 0.0f));
    capsule->SetFriction(0.0f);
    return true;
}

void GroundMover::CheckGround() {
    if (!Ready()) {
        return;
    }
    const Engine::Vector3 feet = transform()->position();
    // The ray starts stepHeight above the feet, so 0.32 reaches 0.02 below them.
    const float reach = stepHeight + (_extendedRange ? kExtendedSensorReach : kSensorReach);
    Physics::PhysicsWorld& physics = Physics::PhysicsWorld::of(*this);
    const int count =
        physics.RaycastNonAlloc(feet + Engine::Directions::up * stepHeight, Engine::Directions::down, _hits,
                                reach, groundLayers, Physics::QueryTriggerInteraction::Ignore);
    bool found = false;
    for (int i = 0; i < count && !found; ++i) {
        const Physics::RaycastHit& hit = _hits[static_cast<std::size_t>(i)];
        // Skips the walker's own colliders; the first other hit wins, so the order of the hits
        // matters.
        if (hit.collider && hit.collider->attachedRigidbody() != _body.get()) {
            _groundHeight = hit.point.y;
            found = true;
        }
    }
    // An upward request ends grounding at once, even while the ray still reaches the ground.
    _grounded = found && _askedVerticalSpeed <= 0.0f;
}

void GroundMover::SetVelocity(const Engine::Vector3& velocity) {
    if (!Ready()) {
        return;
    }
    Engine::Vector3 wanted = velocity;
    if (!std::isfinite(wanted.x) || !std::isfinite(wanted.y) || !std::isfinite(wanted.z)) {
        if (!_reportedNonFinite) {
            Log::Warning(Log::Format(
                "GroundMover {0} was given a velocity that is not finite; it stands still", name()));
            _reportedNonFinite = true;
        }
        wanted = Engine::Vector3(0.0f);
    }
    // Stored before the kinematic return so that CheckGround stays right for such bodies.
    _askedVerticalSpeed = wanted.y;
    if (_body->isKinematic()) {
        return;
    }
    if (_grounded && wanted.y <= 0.0f) {
        const float step = sceneObject()->world().clock().fixedDeltaTime;
        const float feet = transform()->position().y;
        // Ground 0.05 above the feet with a 0.02 step asks for 2.5; a gap of 0.2 would ask for 10
        // and is held to 5.
        wanted.y = std::clamp((_groundHeight - feet) / step, -kMaxGroundSpeed, kMaxGroundSpeed);
    }
    _body->SetVelocity(wanted);
}

} // namespace Walker
