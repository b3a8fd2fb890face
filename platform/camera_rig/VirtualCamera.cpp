/*
 * Keeps a per-world list of enabled virtual cameras and works out the pose each one offers.
 * OnEnable and OnDisable maintain the list, Participating reads it for the brain, and
 * UpdateCameraState moves the camera's own transform before deriving the shown pose from it. Noise
 * goes into that pose alone.
 */
#include "platform/camera_rig/VirtualCamera.h"

#include <algorithm>

#include "platform/camera_rig/FramingBody.h"
#include "platform/camera_rig/NoiseStage.h"
#include "platform/engine/core/World.h"

namespace CameraRig {

namespace {

// The world's virtual cameras taking part, in activation order.
struct VirtualCameraRegistry {
    // Weak spots are expected here: entries may read as null, so readers check them and enabling
    // or disabling a camera sweeps them out.
    std::vector<Engine::Ref<VirtualCamera>> participating;
    std::uint64_t lastActivation = 0;
};

} // namespace

void VirtualCamera::OnEnable() {
    auto& registry = Engine::World::of(*this).Service<VirtualCameraRegistry>();
    // Removing an earlier entry first keeps the camera listed once, and at the end, as its new
    // activation order demands.
    std::erase_if(registry.participating,
                  [this](const auto& known) { return !known || known.get() == this; });
    registry.participating.emplace_back(this);
    _activationOrder = ++registry.lastActivation;
    _placedSinceActivation = false;
    _state = TransformPose();
}

void VirtualCamera::OnDisable() {
    // Looks the registry up without creating it, as there is nothing to remove when none exists.
    if (auto* registry = Engine::World::of(*this).FindService<VirtualCameraRegistry>()) {
        std::erase_if(registry->participating,
                      [this](const auto& known) { return !known || known.get() == this; });
    }
}

std::vector<VirtualCamera*> VirtualCamera::Participating(Engine::World& world) {
    std::vector<VirtualCamera*> cameras;
    if (auto* registry = world.FindService<VirtualCameraRegistry>()) {
        for (const auto& camera : registry->participating) {
            if (VirtualCamera* alive = camera.get(); alive != nullptr && alive->isActiveAndEnabled()) {
                cameras.push_back(alive);
            }
        }
    }
    return cameras;
}

CameraPose VirtualCamera::TransformPose() const {
    CameraPose pose;
    pose.position = transform()->position();
    pose.rotation = transform()->rotation();
    pose.lens = lens;
    return pose;
}

void VirtualCamera::UpdateCameraState(float deltaTime) {
    Engine::Transform& own = *transform();
    if (Engine::Transform* target = follow.get()) {
        if (const auto* framing = GetComponent<FramingBody>()) {
            // Uses the view direction left by the previous update, as look-at turns the camera
            // only afterwards. The first placement snaps.
            own.SetPosition(framing->Place(own.position(), own.forward(), target->position(), deltaTime,
                                           !_placedSinceActivation));
        }
    }
    if (Engine::Transform* target = lookAt.get()) {
        const Engine::Vector3 toTarget = target->position() - own.position();
        // A target at the camera's own position gives no direction, so the old rotation stays.
        if (Engine::SqrMagnitude(toTarget) > Engine::kVectorEpsilon * Engine::kVectorEpsilon) {
            own.SetRotation(Engine::Quaternion::LookRotation(toTarget));
        }
    }
    _placedSinceActivation = true;
    _state = TransformPose();
    if (auto* noise = GetComponent<NoiseStage>()) {
        noise->Advance(deltaTime);
        // Moved along the unshaken axes, hence before the rotation changes. The transform is
        // untouched, so offsets do not pile up from update to update.
        _state.position += _state.rotation * noise->positionOffset();
        _state.rotation = _state.rotation * Engine::Quaternion::Euler(noise->rotationOffset());
    }
}

} // namespace CameraRig
