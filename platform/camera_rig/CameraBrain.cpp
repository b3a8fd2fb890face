/*
 * Drives the object's transform and lens from the virtual cameras through one frame hook, which
 * Register sets up for the chosen update mode. Each tick refreshes the poses of the cameras taking
 * part, picks the live one, starts, advances or ends a blend, and writes the result through Write.
 * Write also records the pose as _shown, which is where the next blend starts. Listeners hear of a
 * change last, when the new pose is already on the camera.
 */
#include "platform/camera_rig/CameraBrain.h"

#include "platform/camera_rig/VirtualCamera.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"

namespace CameraRig {

namespace {

// After the physics simulation of the step.
constexpr int afterPhysics = Engine::HookOrder::Physics + 100;

// Flat at both ends, so a blend starts and stops without a jerk: 0.25 gives 0.156, 0.5 gives 0.5.
float EaseInOut(float t) {
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

void CameraBrain::SetUpdateMethod(BrainUpdateMethod method) {
    if (_updateMethod == method) {
        return;
    }
    _updateMethod = method;
    // While disabled only the mode is stored; OnEnable registers with it later.
    if (isActiveAndEnabled()) {
        Register();
    }
}

void CameraBrain::OnEnable() {
    Register();
}

void CameraBrain::OnDisable() {
    _hook.Reset();
}

void CameraBrain::Register() {
    Engine::World& world = Engine::World::of(*this);
    if (_updateMethod == BrainUpdateMethod::FixedUpdate) {
        _hook = world.AddHook(
            Engine::FramePhase::FixedStep, [this] { ManualUpdate(Engine::Time::fixedUnscaledDeltaTime()); },
            afterPhysics);
    } else {
        _hook = world.AddHook(Engine::FramePhase::LateUpdate,
                              [this] { ManualUpdate(Engine::Time::unscaledDeltaTime()); });
    }
}

VirtualCamera* CameraBrain::ChooseLive() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : VirtualCamera::Participating(Engine::World::of(*this))) {
        if (best == nullptr || camera->priority > best->priority ||
            (camera->priority == best->priority && camera->activationOrder() > best->activationOrder())) {
            best = camera;
        }
    }
    return best;
}

void CameraBrain::ManualUpdate(float deltaTime) {
    // Cameras that are not live are updated too, so their damping and noise are current when one
    // is chosen.
    for (VirtualCamera* camera : VirtualCamera::Participating(Engine::World::of(*this))) {
        camera->UpdateCameraState(deltaTime);
    }
    VirtualCamera* chosen = ChooseLive();
    VirtualCamera* previous = _live.get();
    const bool changed = chosen != nullptr && chosen != previous;
    if (changed) {
        // A destroyed previous camera reads as null here, which makes the change a cut.
        const bool blend = _shownOnce && previous != nullptr &&
                           defaultBlend.style == BlendDefinition::Style::EaseInOut &&
                           defaultBlend.time > 0.0f;
        _live = chosen;
        if (blend) {
            // Copied before Write replaces _shown; it stays fixed for the whole blend.
            _blendStart = _shown;
            _blend = CameraBlend{previous, chosen, defaultBlend.time, 0.0f};
        } else {
            _blend.reset();
        }
    } else if (_blend) {
        // Not reached on the tick that starts a blend, so that tick shows the starting pose
        // unchanged.
        _blend->elapsed += deltaTime > 0.0f ? deltaTime : 0.0f;
        if (_blend->elapsed >= _blend->duration) {
            _blend.reset();
        }
    }

    if (VirtualCamera* live = _live.get()) {
        if (_blend) {
            const float t = EaseInOut(_blend->elapsed / _blend->duration);
            Write(CameraPose::Interpolate(_blendStart, live->state(), t));
        } else {
            // With no camera taking part, a live one that was merely disabled still shows its last
            // state.
            Write(live->state());
        }
    } else {
        _blend.reset();
    }
    if (changed) {
        onCameraActivated.Invoke(chosen, previous);
    }
}

void CameraBrain::Write(const CameraPose& pose) {
    transform()->SetPositionAndRotation(pose.position, pose.rotation);
    if (auto* camera = GetComponent<Engine::Camera>()) {
        camera->fieldOfView = pose.lens.fieldOfView;
        camera->orthographicSize = pose.lens.orthographicSize;
    }
    _shown = pose;
    _shownOnce = true;
}

} // namespace CameraRig
