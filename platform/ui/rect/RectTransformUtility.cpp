#include "platform/ui/rect/RectTransformUtility.h"

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/events/CameraRays.h"

namespace UI::RectTransformUtility {

using Engine::Vector2;
using Engine::Vector3;

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                        const Engine::Camera* camera, Vector3& worldPoint) {
    const Engine::Transform& placed = *rect.transform();
    if (camera == nullptr) {
        // Screen pixels are world units: the point on the rect's plane straight through the screen.
        const Ray ray{Vector3(screenPoint, -1.0f), Vector3(0.0f, 0.0f, 1.0f)};
        float distance = 0.0f;
        Ray through = ray;
        if (!IntersectPlane(through, placed.position(), placed.forward(), distance)) {
            through.direction = -through.direction;
            if (!IntersectPlane(through, placed.position(), placed.forward(), distance)) {
                return false;
            }
        }
        worldPoint = through.origin + through.direction * distance;
        return true;
    }
    const Ray ray = ScreenPointToRay(*camera, screenPoint);
    float distance = 0.0f;
    if (!IntersectPlane(ray, placed.position(), placed.forward(), distance)) {
        return false;
    }
    worldPoint = ray.origin + ray.direction * distance;
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                        const Engine::Camera* camera, Vector2& localPoint) {
    Vector3 world(0.0f);
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
        return false;
    }
    const Vector3 local = rect.transform()->InverseTransformPoint(world);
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
    const Vector3 screen = UI::WorldToScreenPoint(*camera, worldPoint);
    return {screen.x, screen.y};
}

const Engine::Camera* EventCamera(Canvas* canvas) {
    if (canvas == nullptr) {
        return nullptr;
    }
    Canvas* root = canvas->rootCanvas();
    return root->renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera.get();
}

} // namespace UI::RectTransformUtility
