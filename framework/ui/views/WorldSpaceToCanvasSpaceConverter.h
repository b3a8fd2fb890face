#pragma once

#include "foundation/behaviours/CoreBehaviour.h"
#include "foundation/ui/UpdateMethod.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector.h"

namespace UI {
class Canvas;
class RectTransform;
} // namespace UI

namespace OrvelCore::Game::UI {

// Keeps a UI element over a point of the world (a followed object's position, or a fixed point),
// plus a world offset. On a canvas drawn over the screen the element is placed at the point's screen
// position plus a pixel offset, mirrored when the point is behind the camera, optionally kept inside
// screen borders and eased towards the target; on a canvas drawn by a camera its anchors follow the
// point's viewport position. Other canvases are refused with an error on every re-projection.
class WorldSpaceToCanvasSpaceConverter : public Core::CoreBehaviour {
public:
    // Screen edges to keep the element inside (flags).
    enum Borders : int { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8 };

    Engine::Vector3 _worldPosition{0.0f};
    Engine::Ref<Engine::Transform> _followWorldObject;
    Engine::Vector2 offset{0.0f};
    Engine::Vector3 offsetWorld{0.0f};
    int borders = None;
    float bordersOffset = 0.0f;
    bool applyBorderToSize = false;
    OrvelCore::Tools::UpdateMethod updateMethod = OrvelCore::Tools::UpdateMethod::None;
    bool smoothFollow = false;
    float smoothFollowSpeed = 10.0f;

    const Engine::Vector3& worldPosition() const { return _worldPosition; }
    // Both setters re-project at once, without smoothing.
    void SetWorldPosition(const Engine::Vector3& value);
    Engine::Transform* followWorldObject() const { return _followWorldObject.get(); }
    void SetFollowWorldObject(Engine::Transform* value);
    // The projecting camera; the main camera (fetched once) when none is set.
    Engine::Camera* camera();
    void SetCamera(Engine::Camera* value) { _camera = value; }

    // Re-projects with the time step (0: jump to the target).
    void Validate(float deltaTime = 0.0f);

    static void Describe(Engine::ClassInfo<WorldSpaceToCanvasSpaceConverter, Core::CoreBehaviour>& c);

protected:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    ::UI::Canvas* canvas();
    ::UI::RectTransform* rectTransform();
    Engine::Vector3 ClampToBorders(Engine::Vector3 point);

    Engine::Ref<::UI::Canvas> _canvasCached;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<::UI::RectTransform> _rectTransformCached;
};

} // namespace OrvelCore::Game::UI
