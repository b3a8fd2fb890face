#pragma once

#include <cstdint>
#include <vector>

#include "platform/camera_rig/CameraPose.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

namespace Engine {
class World;
} // namespace Engine

namespace CameraRig {

// A camera position the real camera can be driven to (see CameraBrain). It takes part while it is
// enabled on an active object; of those taking part the brain shows the one with the highest
// priority, ties going to the one activated most recently. A FramingBody beside it places it behind
// its follow target, a NoiseStage shakes what it shows.
class VirtualCamera : public Engine::Component {
public:
    int priority = 10;
    // The transform the framing body keeps the camera behind.
    Engine::Ref<Engine::Transform> follow;
    // The transform the camera turns to face.
    Engine::Ref<Engine::Transform> lookAt;
    LensSettings lens;

    // Higher for a later activation (enabling on an active object); 0 before the first.
    std::uint64_t activationOrder() const { return _activationOrder; }
    // The pose worked out by the last UpdateCameraState (the camera's transform before the first).
    const CameraPose& state() const { return _state; }

    // Places the camera (framing body, look-at target) for a step of deltaTime unscaled seconds,
    // moves its noise on and keeps the pose to show. The first update after an activation places
    // the camera without damping.
    void UpdateCameraState(float deltaTime);

    // The cameras of the world that take part now, in the order they were activated.
    static std::vector<VirtualCamera*> Participating(Engine::World& world);

    static void Describe(Engine::ClassInfo<VirtualCamera, Engine::Component>& c);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CameraPose TransformPose() const;

    CameraPose _state;
    std::uint64_t _activationOrder = 0;
    bool _placedSinceActivation = false;
};

} // namespace CameraRig
