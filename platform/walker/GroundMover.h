#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"

#include <array>

namespace Physics {
class CapsuleCollider;
class Rigidbody;
} // namespace Physics

namespace Walker {

// Moves a walker through the physics: it drives the dynamic Rigidbody of its object (gravity off and
// rotation frozen, since the walker controller does both) with a CapsuleCollider raised by
// stepHeight above the feet (the object's position) and without friction of its own, so that the solver stops
// it at walls and slides it along them while anything lower than stepHeight passes under the
// capsule. Its ground sensor, a ray down from stepHeight above the feet over the ground layers
// (triggers ignored), finds the ground that the mover then holds the feet on: steps up, slopes and
// tiles that dip. Both calls belong before the physics step (in FixedUpdate).
//
// A kinematic body (moved by a tween, say) is probed but its velocity is never written.
class GroundMover : public Engine::Component {
public:
    static constexpr float kSensorReach = 0.02f;
    static constexpr float kExtendedSensorReach = 0.3f;
    // The fastest the mover lifts or lowers the feet onto the ground, in units per second.
    static constexpr float kMaxGroundSpeed = 5.0f;

    float stepHeight = 0.3f;
    // The walker's height and thickness: the capsule spans stepHeight to colliderHeight.
    float colliderHeight = 2.0f;
    float colliderRadius = 0.5f;
    int groundLayers = Physics::PhysicsWorld::kDefaultRaycastLayers;

    // Probes the ground below the feet. Grounded: it found ground and the vertical speed last
    // asked for is not upward.
    void CheckGround();
    bool isGrounded() const { return _grounded; }
    // The height of the ground the last check found.
    float groundHeight() const { return _groundHeight; }
    // Reaches kExtendedSensorReach below the feet instead of kSensorReach, so that walking down
    // steps and slopes keeps the walker on the ground.
    void SetExtendedSensorRange(bool value) { _extendedRange = value; }
    // The body's velocity for the next physics step. On the ground the vertical part is what brings
    // the feet onto the ground in one step, at most kMaxGroundSpeed either way. A velocity that is
    // not finite counts as zero (warned once); without a body or a capsule nothing moves (an
    // error naming the object, once).
    void SetVelocity(const Engine::Vector3& velocity);

    // Authored fields: "stepHeight", "colliderHeight", "colliderRadius", "groundLayers".
    static void Describe(Engine::ClassInfo<GroundMover, Engine::Component>& c);

private:
    // Finds and sets up the body and the capsule the first time both are there.
    bool Ready();

    Engine::Ref<Physics::Rigidbody> _body;
    Engine::Ref<Physics::CapsuleCollider> _capsule;
    bool _grounded = false;
    bool _extendedRange = false;
    float _groundHeight = 0.0f;
    float _askedVerticalSpeed = 0.0f;
    bool _reportedMissing = false;
    bool _reportedNonFinite = false;
    std::array<Physics::RaycastHit, 8> _hits;
};

} // namespace Walker
