/*
 * Computes the walker's velocity once per physics step and gives it to the mover. `Start` caches
 * the mover, input and transform; `FixedUpdate` then refreshes the ground state, turns the walker,
 * updates the vertical speed and combines it with the subclass's direction. `_isGrounded`,
 * `_currentVerticalSpeed` and `_lastVelocity` carry over from one step to the next.
 */
#include "idle_arcade/walkers/IASimpleWalkerController.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/math/Quaternion.h"

namespace OrvelSDK::Modules::IdleArcade::Walkers {

namespace {

// Below this squared length a direction does not turn the walker.
constexpr float kTurnThreshold = 1e-10f;

} // namespace

void IASimpleWalkerController::Describe(Engine::ClassInfo<IASimpleWalkerController, Walker::WalkerBase>& c) {
    c.Field("movementSpeed", &IASimpleWalkerController::movementSpeed)
        .Field("rotationSpeed", &IASimpleWalkerController::rotationSpeed)
        .Field("jumpSpeed", &IASimpleWalkerController::jumpSpeed)
        .Field("gravity", &IASimpleWalkerController::gravity);
}

void IASimpleWalkerController::Start() {
    _mover = GetComponent<Walker::GroundMover>();
    _characterInput = GetComponent<Walker::WalkerInput>();
    _trs = transform();
}

void IASimpleWalkerController::OnGroundContactRegained(const Engine::Vector3& collisionVelocity) {
    RaiseLand(collisionVelocity);
}

void IASimpleWalkerController::OnJumpStart() {
    RaiseJump(_lastVelocity);
}

Engine::Vector3 IASimpleWalkerController::CalculateMovementDirection() {
    if (_characterInput.get() == nullptr) {
        return Engine::Vector3(0.0f);
    }
    Engine::Vector3 direction = CalculateMovementDirectionInternal();
    const float length = Engine::Magnitude(direction);
    // Shorter vectors are left alone, so a stick pushed to 0.5 walks at half speed.
    if (length > 1.0f) {
        direction /= length;
    }
    return direction;
}

void IASimpleWalkerController::FixedUpdate() {
    Walker::GroundMover* mover = _mover.get();
    Engine::Transform* own = _trs.get();
    if (mover == nullptr || own == nullptr) {
        return;
    }
    mover->CheckGround();
    // Has to come before `_isGrounded` is overwritten; `_lastVelocity` still holds the previous
    // step's velocity here, the one the walker fell at.
    if (!_isGrounded && mover->isGrounded()) {
        RaiseLand(_lastVelocity);
    }
    _isGrounded = mover->isGrounded();

    const float step = sceneObject()->world().clock().fixedDeltaTime;
    const Engine::Vector3 turnDirection = CalculateMovementDirection();
    if (Engine::SqrMagnitude(turnDirection) >= kTurnThreshold) {
        // At full input, with a step of 0.02 and the default rotation speed of 10, the factor is
        // 0.2, a fifth of the way to the target per step; smaller input turns more slowly.
        const float factor = Engine::Magnitude(turnDirection) * step * rotationSpeed;
        const Engine::Quaternion toward = Engine::Quaternion::LookRotation(turnDirection);
        own->SetRotation(Engine::Quaternion::Lerp(own->rotation(), toward, factor));
    }

    // On the ground a downward speed is reset, or it would carry over into the next fall; an
    // upward one is kept.
    if (!_isGrounded) {
        _currentVerticalSpeed -= gravity * step;
    } else if (_currentVerticalSpeed <= 0.0f) {
        _currentVerticalSpeed = 0.0f;
    }
    const Walker::WalkerInput* input = _characterInput.get();
    if (input != nullptr && _isGrounded && input->jumpPressed()) {
        RaiseJump(_lastVelocity);
        _isGrounded = false;
        _currentVerticalSpeed = jumpSpeed;
    }

    // The direction is worked out again because the rotation above may have changed it for a
    // subclass that follows its own facing.
    const Engine::Vector3 velocity =
        CalculateMovementDirection() * movementSpeed + own->up() * _currentVerticalSpeed;
    _lastVelocity = velocity;
    mover->SetExtendedSensorRange(_isGrounded);
    mover->SetVelocity(velocity);
}

} // namespace OrvelSDK::Modules::IdleArcade::Walkers
