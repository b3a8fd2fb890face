/*
 * Moves a camera to a distance worked out from a box's size, leaving its rotation alone.
 */
#include "foundation/tools/CameraExtensions.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/math/MathUtils.h"

#include <algorithm>
#include <cmath>

namespace OrvelCore::Tools::CameraExtensions {

void PositionToBounds(Engine::Camera& camera, const Engine::Bounds& box, float marginPercentage) {
    const Engine::Vector3 extents = box.extents();
    const float radius = std::max({extents.x, extents.y, extents.z});
    // At a 90-degree field of view the tangent is 1, so the distance is radius times margin; a
    // narrower view moves the camera further back.
    const float distance =
        radius * marginPercentage / std::tan(camera.fieldOfView * Engine::Math::kDeg2Rad / 2.0f);
    Engine::Transform& transform = *camera.transform();
    const Engine::Vector3 target(box.center().x, box.center().y, 0.0f);
    transform.SetLocalPosition(target - transform.forward() * distance);
}

} // namespace OrvelCore::Tools::CameraExtensions
