#pragma once

#include "platform/engine/camera/Camera.h"
#include "platform/engine/math/Bounds.h"

namespace OrvelCore::Tools::CameraExtensions {

// Backs the camera away along its current forward direction until a sphere of the box's largest
// extent (times marginPercentage) fills its vertical field of view: the local position becomes
// (centre.x, centre.y, 0) - forward x (r x marginPercentage / tan(fieldOfView / 2)). The target's z is
// 0, not the box's centre z.
void PositionToBounds(Engine::Camera& camera, const Engine::Bounds& box, float marginPercentage = 1.0f);

} // namespace OrvelCore::Tools::CameraExtensions
