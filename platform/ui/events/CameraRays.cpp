/*
 * Converts between screen pixels and world space for a camera, and meets rays with planes. Both
 * projections go through coordinates of -1..1 across the screen, with the same half-angle and
 * aspect, so they must be changed together to stay each other's inverse.
 */
#include "platform/ui/events/CameraRays.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Transform.h"

namespace UI {

using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr float kPi = 3.14159265358979f;

// At least 1 by 1, since the callers divide by it or scale with it.
Vector2 ScreenSize() {
    return {static_cast<float>(std::max(Engine::Screen::width(), 1)),
            static_cast<float>(std::max(Engine::Screen::height(), 1))};
}

} // namespace

Ray ScreenPointToRay(const Engine::Camera& camera, const Vector2& screenPoint) {
    const Engine::Transform& eye = *camera.transform();
    const Vector2 screen = ScreenSize();
    // On a screen 1920 wide, x 1440 becomes 0.5 and x 960 becomes 0.
    const Vector2 ndc = screenPoint / screen * 2.0f - Vector2(1.0f);
    const float aspect = camera.aspect();
    if (camera.orthographic) {
        // Orthographic rays all share the forward direction and differ in origin; orthographicSize
        // is half the view's height.
        const Vector3 origin = eye.position() + eye.right() * (ndc.x * camera.orthographicSize * aspect) +
                               eye.up() * (ndc.y * camera.orthographicSize);
        return {origin, eye.forward()};
    }
    // Dividing by 360 halves the angle while turning degrees into radians: 60 degrees gives tan
    // 30, about 0.577.
    const float tanHalf = std::tan(camera.fieldOfView * kPi / 360.0f);
    const Vector3 local(ndc.x * tanHalf * aspect, ndc.y * tanHalf, 1.0f);
    return {eye.position(), glm::normalize(eye.rotation() * local)};
}

Vector3 WorldToScreenPoint(const Engine::Camera& camera, const Vector3& worldPoint) {
    const Engine::Transform& eye = *camera.transform();
    const Vector3 local = eye.InverseTransformDirection(worldPoint - eye.position());
    const Vector2 screen = ScreenSize();
    const float aspect = camera.aspect();
    Vector2 ndc;
    if (camera.orthographic) {
        ndc = {local.x / (camera.orthographicSize * aspect), local.y / camera.orthographicSize};
    } else {
        const float tanHalf = std::tan(camera.fieldOfView * kPi / 360.0f);
        // Keeps the division finite for a point level with the camera; the z returned is still the
        // real local.z.
        const float depth = std::abs(local.z) > 1e-6f ? local.z : 1e-6f;
        ndc = {local.x / (depth * tanHalf * aspect), local.y / (depth * tanHalf)};
    }
    const Vector2 pixels = (ndc + Vector2(1.0f)) * 0.5f * screen;
    return {pixels.x, pixels.y, local.z};
}

// The normal may face either way, as its sign cancels out. A ray from the origin along +z meets
// the plane at z 5 with normal -z at -5 / -1 = 5. When the ray runs along the plane, distance is
// left untouched.
bool IntersectPlane(const Ray& ray, const Vector3& point, const Vector3& normal, float& distance) {
    const float denominator = glm::dot(normal, ray.direction);
    if (std::abs(denominator) < 1e-6f) {
        return false;
    }
    distance = glm::dot(point - ray.origin, normal) / denominator;
    return distance >= 0.0f;
}

} // namespace UI
