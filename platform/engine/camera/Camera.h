#pragma once

#include "platform/engine/app/Screen.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/render/RenderTexture.h"

#include <array>
#include <optional>

namespace Engine {

// What a camera fills its view with before drawing.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

template <>
struct EnumNames<CameraClearFlags> {
    static constexpr std::pair<CameraClearFlags, std::string_view> values[] = {
        {CameraClearFlags::Skybox, "Skybox"},
        {CameraClearFlags::SolidColor, "SolidColor"},
        {CameraClearFlags::Depth, "Depth"},
        {CameraClearFlags::Nothing, "Nothing"},
    };
};

// The part of its target a camera draws into, in 0..1 of the target from the lower left.
struct ViewportRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;

    bool operator==(const ViewportRect&) const = default;
    static void Describe(Engine::ClassInfo<ViewportRect>& c);
};

// How a camera sees the scene: from its object's position along its forward (+z) direction, through
// a perspective view with a vertical field of view or an orthographic one of a given half height,
// between the near and far planes, onto its viewport of the screen or of its target texture. The
// renderer draws the cameras by depth (lowest first), each clearing as its flags say and drawing the
// layers of its culling mask; framing code moves the camera's transform.
//
// Points: world; viewport (0..1 across the camera's view from its lower left, z the distance in front
// of the camera, negative behind it); screen (pixels of the target from its lower left, z as for
// viewport points).
class Camera : public Component {
public:
    // Vertical angle of view in degrees (perspective).
    float fieldOfView = 60.0f;
    bool orthographic = false;
    // Half the view's height in world units (orthographic).
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    // The layers drawn, one bit per layer (all by default).
    int cullingMask = -1;
    // Cameras are drawn from the lowest depth up.
    float depth = 0.0f;
    // The camera's part of its target.
    ViewportRect rect;
    // Drawn into instead of the screen when set.
    AssetRef<RenderTexture> targetTexture;

    // Width over height of the view: the value set, else the viewport's in pixels.
    float aspect() const;
    void SetAspect(float value) { _aspect = value; }
    // Back to following the viewport's aspect.
    void ResetAspect() { _aspect.reset(); }

    // The target's size in pixels: the target texture's, else the screen's.
    int targetWidth() const;
    int targetHeight() const;
    // The viewport in pixels of the target.
    ScreenRect pixelRect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }

    // World to the camera's own space, OpenGL style: x right, y up, the view along -z; the object's
    // scale is left out.
    Matrix4x4 worldToCameraMatrix() const;
    // Camera space to clip space, OpenGL style (depth -1 at the near plane, 1 at the far plane).
    Matrix4x4 projectionMatrix() const;
    // projectionMatrix * worldToCameraMatrix.
    Matrix4x4 viewProjectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& worldPoint) const;
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewportPoint) const;
    Vector3 ScreenToViewportPoint(const Vector3& screenPoint) const;
    // The world point at the viewport point's z in front of the camera.
    Vector3 ViewportToWorldPoint(const Vector3& viewportPoint) const;
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
    // The ray from the near plane through the point (z is ignored).
    Ray ViewportPointToRay(const Vector3& viewportPoint) const;
    Ray ScreenPointToRay(const Vector3& screenPoint) const;

    // The six planes bounding the view (left, right, bottom, top, near, far), normals pointing in.
    std::array<Plane, 6> FrustumPlanes() const;
    // Whether any of the box may be in view (a box near a corner outside it may still pass).
    bool FrustumIntersects(const Bounds& box) const;

    static void Describe(Engine::ClassInfo<Camera, Component>& c);

private:
    std::optional<float> _aspect;
};

} // namespace Engine
