#pragma once

#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector.h"
#include "platform/ui/rect/RectTransform.h"

namespace Engine {
class Camera;
class Transform;
} // namespace Engine

namespace UI {

class Canvas;

// Between screen points and rects. The camera is the one the rect's canvas is seen through; nullptr
// for a screen overlay, whose world units are screen pixels.
namespace RectTransformUtility {

// The point of the rect's plane under the screen point, in the rect's own space; false when the
// camera's ray does not meet the plane.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Engine::Vector2& screenPoint,
                                        const Engine::Camera* camera, Engine::Vector2& localPoint);
// The same point in world space.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Engine::Vector2& screenPoint,
                                        const Engine::Camera* camera, Engine::Vector3& worldPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, const Engine::Vector2& screenPoint,
                                  const Engine::Camera* camera);
// A world point's screen point through the camera (for nullptr, the point itself).
Engine::Vector2 WorldToScreenPoint(const Engine::Camera* camera, const Engine::Vector3& worldPoint);
// Where the ray meets the plane of the placed object's x and y axes; false when it runs along it or
// the plane lies behind the ray.
bool RayMeetsPlaneOf(const Engine::Ray& ray, const Engine::Transform& placed, Engine::Vector3& worldPoint);
// The camera events of the canvas's UI are seen through: nullptr for screen overlays.
const Engine::Camera* EventCamera(Canvas* canvas);

} // namespace RectTransformUtility

} // namespace UI
