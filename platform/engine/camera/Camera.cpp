/*
 * Turns a camera's transform, lens settings and viewport into point conversions, rays, matrices
 * and a visibility test for boxes. The point conversions work straight from the transform and lens
 * with z growing forward, while the matrices negate z to suit glm, so a change to the lens
 * formulas belongs in both. Screen conversions go through viewport points and pixelRect(). Nothing
 * is cached: a changed field, transform or target size shows in the next call.
 */
#include "platform/engine/camera/Camera.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/math/MathUtils.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Below this distance from the camera's plane a point counts as this far in front, so that
// projecting it gives large numbers instead of infinities.
constexpr float kMinimumDepth = 1e-6f;

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

} // namespace

void ViewportRect::Describe(Engine::ClassInfo<ViewportRect>& c) {
    c.Field("x", &ViewportRect::x)
        .Field("y", &ViewportRect::y)
        .Field("width", &ViewportRect::width)
        .Field("height", &ViewportRect::height);
}

float Camera::aspect() const {
    if (_aspect) {
        return *_aspect;
    }
    const ScreenRect pixels = pixelRect();
    // A viewport without height gives 1 instead of a division by zero. A 1920x1080 target with
    // rect.width 0.5 gives 960 / 1080, about 0.89.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

int Camera::targetWidth() const {
    return targetTexture ? targetTexture->width() : std::max(Screen::width(), 0);
}

int Camera::targetHeight() const {
    return targetTexture ? targetTexture->height() : std::max(Screen::height(), 0);
}

ScreenRect Camera::pixelRect() const {
    const auto width = static_cast<float>(targetWidth());
    const auto height = static_cast<float>(targetHeight());
    const float left = Clamp01(rect.x);
    const float bottom = Clamp01(rect.y);
    // The edges are clamped, not the size, so a rect hanging off the target keeps just the part
    // inside: x -0.25 with width 1 runs from 0 to 0.75, or 600 of 800 pixels. A negative size ends
    // as 0.
    const float right = Clamp01(rect.x + rect.width);
    const float top = Clamp01(rect.y + rect.height);
    return {left * width, bottom * height, std::max(right - left, 0.0f) * width,
            std::max(top - bottom, 0.0f) * height};
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& eye = *transform();
    const Matrix4x4 cameraToWorld = TRS(eye.position(), eye.rotation(), Vector3(1.0f));
    // The transform looks along +z but glm's projections look along -z, so z is negated after the
    // inverse: a point 5 units ahead gets z -5.
    Matrix4x4 flip(1.0f);
    flip[2][2] = -1.0f;
    return flip * glm::inverse(cameraToWorld);
}

Matrix4x4 Camera::projectionMatrix() const {
    const float ratio = aspect();
    if (orthographic) {
        return glm::ortho(-orthographicSize * ratio, orthographicSize * ratio, -orthographicSize,
                          orthographicSize, nearClipPlane, farClipPlane);
    }
    return glm::perspective(fieldOfView * Math::kDeg2Rad, ratio, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::viewProjectionMatrix() const {
    return projectionMatrix() * worldToCameraMatrix();
}

Vector3 Camera::WorldToViewportPoint(const Vector3& worldPoint) const {
    const Transform& eye = *transform();
    const Vector3 local = Quaternion::Inverse(eye.rotation()) * (worldPoint - eye.position());
    const float ratio = aspect();
    Vector2 ndc;
    if (orthographic) {
        ndc = {local.x / (orthographicSize * ratio), local.y / orthographicSize};
    } else {
        const float tanHalf = std::tan(fieldOfView * Math::kDeg2Rad * 0.5f);
        // Points behind keep their negative depth, so their x and y come out mirrored; the
        // returned z, left unadjusted, tells them apart. At 90 degrees, local (0, 5, 10) gives y 5
        // / 10 = 0.5, which is 0.75 in the viewport.
        const float along = std::abs(local.z) > kMinimumDepth ? local.z : kMinimumDepth;
        ndc = {local.x / (along * tanHalf * ratio), local.y / (along * tanHalf)};
    }
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
    return ViewportToScreenPoint(WorldToViewportPoint(worldPoint));
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewportPoint) const {
    const ScreenRect pixels = pixelRect();
    return {pixels.x + viewportPoint.x * pixels.width, pixels.y + viewportPoint.y * pixels.height,
            viewportPoint.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screenPoint) const {
    const ScreenRect pixels = pixelRect();
    // An empty viewport divides by 1, which keeps the result finite.
    const float width = pixels.width > 0.0f ? pixels.width : 1.0f;
    const float height = pixels.height > 0.0f ? pixels.height : 1.0f;
    return {(screenPoint.x - pixels.x) / width, (screenPoint.y - pixels.y) / height, screenPoint.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewportPoint) const {
    const Transform& eye = *transform();
    const Vector2 ndc(viewportPoint.x * 2.0f - 1.0f, viewportPoint.y * 2.0f - 1.0f);
    const float ratio = aspect();
    Vector3 local;
    if (orthographic) {
        local = {ndc.x * orthographicSize * ratio, ndc.y * orthographicSize, viewportPoint.z};
    } else {
        const float tanHalf = std::tan(fieldOfView * Math::kDeg2Rad * 0.5f);
        // Undoes the perspective divide of WorldToViewportPoint: at 90 degrees, viewport y 0.75
        // and z 10 give 0.5 * 10 = 5. At z 0 the whole view collapses onto the camera's position.
        local = {ndc.x * tanHalf * ratio * viewportPoint.z, ndc.y * tanHalf * viewportPoint.z,
                 viewportPoint.z};
    }
    return eye.position() + eye.rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}

Ray Camera::ViewportPointToRay(const Vector3& viewportPoint) const {
    const Vector3 onNear = ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, nearClipPlane});
    if (orthographic) {
        return {onNear, transform()->forward()};
    }
    const Vector3 direction = Normalized(onNear - transform()->position());
    // With the near plane at 0, onNear is the camera's own position and leaves no direction, so
    // the ray goes straight ahead.
    return {onNear, SqrMagnitude(direction) > 0.0f ? direction : transform()->forward()};
}

Ray Camera::ScreenPointToRay(const Vector3& screenPoint) const {
    return ViewportPointToRay(ScreenToViewportPoint(screenPoint));
}

std::array<Plane, 6> Camera::FrustumPlanes() const {
    const Matrix4x4 m = viewProjectionMatrix();
    // glm indexes by column first, so a row is gathered across the four columns.
    const auto row = [&m](int index) { return Vector4(m[0][index], m[1][index], m[2][index], m[3][index]); };
    // A clip-space point is inside when x, y and z lie between -w and w, so w + x >= 0 is the left
    // plane and w - x >= 0 the right. The matrix starts from world space, which puts the planes
    // there too.
    const Vector4 combinations[6] = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                                     row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    std::array<Plane, 6> planes;
    for (std::size_t i = 0; i < planes.size(); ++i) {
        const Vector4& c = combinations[i];
        const float length = Magnitude(Vector3(c));
        // Dividing by the normal's length turns plane distances into world units; a row without a
        // normal becomes a zero plane.
        planes[i] = length > 0.0f ? Plane{Vector3(c) / length, c.w / length} : Plane{Vector3(0.0f), 0.0f};
    }
    return planes;
}

bool Camera::FrustumIntersects(const Bounds& box) const {
    for (const Plane& plane : FrustumPlanes()) {
        const Vector3 extents = box.extents();
        // If even the corner farthest along the inward normal is outside, the whole box is. For
        // normal (1, 0, 0), centre x -3 and extent 2, that corner is at x -1.
        const Vector3 farthestInside =
            box.center() + Vector3(plane.normal.x >= 0.0f ? extents.x : -extents.x,
                                   plane.normal.y >= 0.0f ? extents.y : -extents.y,
                                   plane.normal.z >= 0.0f ? extents.z : -extents.z);
        if (plane.GetDistanceToPoint(farthestInside) < 0.0f) {
            return false;
        }
    }
    return true;
}

// The aspect set through SetAspect is not among the described fields.
void Camera::Describe(Engine::ClassInfo<Camera, Component>& c) {
    c.Name("Camera");
    c.Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth)
        .Field("rect", &Camera::rect)
        .Field("targetTexture", &Camera::targetTexture);
}

} // namespace Engine
