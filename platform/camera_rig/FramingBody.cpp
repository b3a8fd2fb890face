#include "platform/camera_rig/FramingBody.h"

#include <cmath>

namespace CameraRig {

Engine::Vector3 FramingBody::Place(const Engine::Vector3& current, const Engine::Vector3& forward,
                                   const Engine::Vector3& target, float deltaTime, bool snap) const {
    const Engine::Vector3 wanted = target + trackedObjectOffset - forward * cameraDistance;
    if (snap || damping <= 0.0f) {
        return wanted;
    }
    if (deltaTime <= 0.0f) {
        return current;
    }
    // The remaining gap shrinks by e every `damping` seconds, whatever the step.
    const float keep = std::exp(-deltaTime / damping);
    return wanted + (current - wanted) * keep;
}

} // namespace CameraRig
