/*
 * Mixes two camera poses into one for the brain's blends, using a single clamped weight for
 * position, rotation and lens.
 */
#include "platform/camera_rig/CameraPose.h"

#include "platform/engine/math/MathUtils.h"

namespace CameraRig {

CameraPose CameraPose::Interpolate(const CameraPose& from, const CameraPose& to, float t) {
    // A weight of 1.2 acts as 1, so the result never overshoots the target pose.
    const float k = Engine::Math::Clamp01(t);
    CameraPose pose;
    pose.position = Engine::Lerp(from.position, to.position, k);
    pose.rotation = Engine::Quaternion::Slerp(from.rotation, to.rotation, k);
    pose.lens.fieldOfView = Engine::Math::Lerp(from.lens.fieldOfView, to.lens.fieldOfView, k);
    pose.lens.orthographicSize = Engine::Math::Lerp(from.lens.orthographicSize, to.lens.orthographicSize, k);
    return pose;
}

} // namespace CameraRig
