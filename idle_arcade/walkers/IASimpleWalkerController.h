#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector.h"
#include "platform/walker/GroundMover.h"
#include "platform/walker/WalkerBase.h"
#include "platform/walker/WalkerInput.h"

namespace OrvelSDK::Modules::IdleArcade::Walkers {

// Walks a character through the ground mover on its object: each physics step it turns the input of
// the character input on the same object into a direction (capped at length 1), turns towards it,
// adds gravity while airborne and a jump on the input's jump key, and hands the velocity to the mover.
// Subclasses say what the input's two axes mean in the world.
class IASimpleWalkerController : public Walker::WalkerBase {
public:
    static void Describe(Engine::ClassInfo<IASimpleWalkerController, Walker::WalkerBase>& c);

    // Horizontal speed at full input, in units per second.
    float movementSpeed = 7.0f;
    float rotationSpeed = 10.0f;
    float jumpSpeed = 10.0f;
    float gravity = 10.0f;

    Engine::Vector3 velocity() const override { return _lastVelocity; }
    Engine::Vector3 movementVelocity() const override { return _lastVelocity; }
    bool isGrounded() const override { return _isGrounded; }

    // Raise the land event with the collision's velocity, and the jump event with the last velocity.
    void OnGroundContactRegained(const Engine::Vector3& collisionVelocity);
    void OnJumpStart();

    // The direction the walker would go this step: zero without an input, else the subclass's
    // direction with its length capped at 1.
    Engine::Vector3 CalculateMovementDirection();

protected:
    void Start() override;
    void FixedUpdate() override;

    // The input's axes as a direction in the world; the input is there when this is called.
    virtual Engine::Vector3 CalculateMovementDirectionInternal() = 0;

    Walker::WalkerInput* characterInput() const { return _characterInput.get(); }
    Engine::Transform* trs() const { return _trs.get(); }

    Engine::Ref<Walker::GroundMover> _mover;
    float _currentVerticalSpeed = 0.0f;
    bool _isGrounded = false;
    Engine::Vector3 _lastVelocity{0.0f};
    Engine::Ref<Walker::WalkerInput> _characterInput;
    Engine::Ref<Engine::Transform> _trs;
};

} // namespace OrvelSDK::Modules::IdleArcade::Walkers
