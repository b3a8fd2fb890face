/*
 * Converts between screen points, world points and a rect's own space, and picks the camera for
 * it. The screen-to-rect functions build on each other: a ray is met with the rect's plane, the
 * hit is brought into the rect's space, and the containment test compares it with rect(). A null
 * camera means that world units are pixels. Output points are written only when the function
 * returns true.
 */
#include "platform/ui/rect/RectTransformUtility.h"

#include <glm/geometric.hpp>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Ray.h"
#include "platform/ui/canvas/Canvas.h"

namespace UI::RectTransformUtility {

using Engine::Vector2;
using Engine::Vector3;

bool RayMeetsPlaneOf(const Engine::Ray& ray, const Engine::Transform& placed, Vector3& worldPoint) {
    const Vector3 normal = placed.forward();
    // The plane holds the points where dot(normal, point) plus the offset is 0; a plane through z
    // 5 facing along z has the offset -5.
    const Engine::Plane plane{normal, -glm::dot(normal, placed.position())};
    float distance = 0.0f;
    if (!plane.Raycast(ray, distance)) {
        return false;
    }
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                        const Engine::Camera* camera, Vector3& worldPoint) {
    const Engine::Transform& placed = *rect.transform();
    if (camera == nullptr) {
        // Screen pixels are world units: the point on the rect's plane straight through the screen.
        return RayMeetsPlaneOf({Vector3(screenPoint, -1.0f), Vector3(0.0f, 0.0f, 1.0f)}, placed,
                               worldPoint) ||
               RayMeetsPlaneOf({Vector3(screenPoint, -1.0f), Vector3(0.0f, 0.0f, -1.0f)}, placed, worldPoint);
    }
    return RayMeetsPlaneOf(camera->ScreenPointToRay(Vector3(screenPoint, 0.0f)), placed, worldPoint);
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                        const Engine::Camera* camera, Vector2& localPoint) {
    Vector3 world(0.0f);
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
        return false;
    }
    const Vector3 local = rect.transform()->InverseTransformPoint(world);
    // The hit lies in the rect's plane, so its local z carries nothing and is dropped.
    localPoint = {local.x, local.y};
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                  const Engine::Camera* camera) {
    Vector2 local(0.0f);
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect.rect().Contains(local);
}

Vector2 WorldToScreenPoint(const Engine::Camera* camera, const Vector3& worldPoint) {
    if (camera == nullptr) {
        return {worldPoint.x, worldPoint.y};
    }
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

const Engine::Camera* EventCamera(Canvas* canvas) {
    if (canvas == nullptr) {
        return nullptr;
    }
    // The root canvas decides, so the mode and camera set on a nested canvas have no effect here.
    Canvas* root = canvas->rootCanvas();
    return root->renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera.get();
}

} // namespace UI::RectTransformUtility
