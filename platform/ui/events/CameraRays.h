#pragma once

#include "platform/engine/math/Vector.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace UI {

struct Ray {
    Engine::Vector3 origin{0.0f};
    // Unit length.
    Engine::Vector3 direction{0.0f, 0.0f, 1.0f};
};

// The camera's projection as the UI needs it, for a view covering the whole screen: the ray through
// a screen point (pixels from the lower left) and a world point's screen point (z: its distance in
// front of the camera, negative behind it).
Ray ScreenPointToRay(const Engine::Camera& camera, const Engine::Vector2& screenPoint);
Engine::Vector3 WorldToScreenPoint(const Engine::Camera& camera, const Engine::Vector3& worldPoint);
// Where the ray meets the plane through point with the normal; false when it runs along it or away.
bool IntersectPlane(const Ray& ray, const Engine::Vector3& point, const Engine::Vector3& normal,
                    float& distance);

} // namespace UI
