#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/math/Vector.h"

namespace Engine {} // namespace Engine

namespace CameraRig {

// Keeps the virtual camera on its object cameraDistance behind its follow target along the
// camera's own view direction. Without a follow target it leaves the camera where it is.
class FramingBody : public Engine::Component {
public:
    // World units between the followed point and the camera.
    float cameraDistance = 10.0f;
    // Added to the follow target's position (world axes) to give the followed point.
    Engine::Vector3 trackedObjectOffset{0.0f};
    // About how many seconds the camera takes to catch up with where it should be; 0 is at once.
    float damping = 0.0f;

    // Where the camera goes this step: from `current`, toward the point cameraDistance behind
    // `target` along `forward`; `snap` skips the damping.
    Engine::Vector3 Place(const Engine::Vector3& current, const Engine::Vector3& forward,
                          const Engine::Vector3& target, float deltaTime, bool snap) const;

    static void Describe(Engine::ClassInfo<FramingBody, Engine::Component>& c);
};

} // namespace CameraRig
