/*
 * Projects a world point onto a canvas and moves the element there. The setters, OnEnable and the
 * three update hooks all lead to Validate, and updateMethod picks which hook does the work, so at
 * most one of them re-projects. Validate then branches on the canvas's render mode: an overlay
 * canvas moves the transform in screen pixels, a camera canvas moves the anchors in viewport
 * units. Camera, canvas and rect are looked up on first need and then kept.
 */
#include "framework/ui/views/WorldSpaceToCanvasSpaceConverter.h"

#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/rect/RectTransform.h"

#include <algorithm>

namespace OrvelCore::Game::UI {

namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// The main camera of the world the converter belongs to.
Engine::Camera* FindMainCamera(const Engine::Object& from) {
    // A camera tagged "MainCamera" wins; failing that the first one found is used, and with none
    // the result is null, which makes Validate return early.
    const std::vector<Engine::Camera*> cameras = Engine::FindObjectsOfType<Engine::Camera>(from);
    for (Engine::Camera* candidate : cameras) {
        if (candidate->CompareTag("MainCamera")) {
            return candidate;
        }
    }
    return cameras.empty() ? nullptr : cameras.front();
}

} // namespace

void WorldSpaceToCanvasSpaceConverter::Describe(
    Engine::ClassInfo<WorldSpaceToCanvasSpaceConverter, Core::CoreBehaviour>& c) {
    c.Name("WorldSpaceToCanvasSpaceConverter");
    using Self = WorldSpaceToCanvasSpaceConverter;
    c.Field("_worldPosition", &Self::_worldPosition)
        .Field("_followWorldObject", &Self::_followWorldObject)
        .Field("offset", &Self::offset)
        .Field("offsetWorld", &Self::offsetWorld)
        .Field("borders", &Self::borders)
        .Field("bordersOffset", &Self::bordersOffset)
        .Field("applyBorderToSize", &Self::applyBorderToSize)
        .Field("updateMethod", &Self::updateMethod)
        .Field("smoothFollow", &Self::smoothFollow)
        .Field("smoothFollowSpeed", &Self::smoothFollowSpeed);
}

void WorldSpaceToCanvasSpaceConverter::SetWorldPosition(const Engine::Vector3& value) {
    _worldPosition = value;
    Validate(0.0f);
}

void WorldSpaceToCanvasSpaceConverter::SetFollowWorldObject(Engine::Transform* value) {
    _followWorldObject = value;
    Validate(0.0f);
}

Engine::Camera* WorldSpaceToCanvasSpaceConverter::camera() {
    if (_camera == nullptr) {
        _camera = FindMainCamera(*this);
    }
    return _camera.get();
}

::UI::Canvas* WorldSpaceToCanvasSpaceConverter::canvas() {
    if (_canvasCached == nullptr) {
        // The search starts at the parent, so a canvas above the element is preferred to one on
        // the element itself, which serves only as the fallback.
        const Engine::SceneObject* parent = sceneObject()->parent();
        _canvasCached = parent != nullptr ? parent->GetComponentInParent<::UI::Canvas>(true) : nullptr;
        if (_canvasCached == nullptr) {
            _canvasCached = GetComponent<::UI::Canvas>();
        }
    }
    return _canvasCached.get();
}

::UI::RectTransform* WorldSpaceToCanvasSpaceConverter::rectTransform() {
    if (_rectTransformCached == nullptr) {
        _rectTransformCached = GetComponent<::UI::RectTransform>();
    }
    return _rectTransformCached.get();
}

void WorldSpaceToCanvasSpaceConverter::OnEnable() {
    // Jumps to the target on enabling, so a smoothed element doesn't glide in from a stale place.
    // With None, placement is left to the setters and direct calls.
    if (updateMethod != OrvelCore::Tools::UpdateMethod::None) {
        Validate(0.0f);
    }
}

void WorldSpaceToCanvasSpaceConverter::Update() {
    if (updateMethod == OrvelCore::Tools::UpdateMethod::Frame) {
        Validate(Engine::Time::deltaTime());
    }
}

void WorldSpaceToCanvasSpaceConverter::LateUpdate() {
    if (updateMethod == OrvelCore::Tools::UpdateMethod::LateFrame) {
        Validate(Engine::Time::deltaTime());
    }
}

void WorldSpaceToCanvasSpaceConverter::FixedUpdate() {
    if (updateMethod == OrvelCore::Tools::UpdateMethod::PhysicsStep) {
        Validate(Engine::Time::fixedDeltaTime());
    }
}

void WorldSpaceToCanvasSpaceConverter::Validate(float deltaTime) {
    ::UI::Canvas* target = canvas();
    Engine::Camera* projecting = camera();
    if (target == nullptr || projecting == nullptr) {
        return;
    }
    // A followed object takes precedence over the fixed point; offsetWorld is added to either
    // before projection.
    const Engine::Vector3 world =
        (_followWorldObject != nullptr ? _followWorldObject->position() : _worldPosition) + offsetWorld;
    // A zero time step means a jump, which is how the setters bypass smoothing.
    const bool smooth = smoothFollow && deltaTime > 0.0f;
    // The share of the remaining distance covered now. At speed 10 a 0.016 s frame covers 0.16 of
    // it; from 0.1 s on the share is held at 1, so the element lands on the target and doesn't
    // overshoot.
    const float step = Clamp01(smoothFollowSpeed * deltaTime);

    if (target->renderMode == ::UI::RenderMode::ScreenSpaceOverlay) {
        Engine::Vector3 point = projecting->WorldToScreenPoint(world);
        const Engine::Transform& eye = *projecting->transform();
        // A negative dot product means the point lies behind the camera's plane. The projected
        // point is then negated, so (800, 300) becomes (-800, -300) before the pixel offset is
        // added.
        if (glm::dot(world - eye.position(), eye.forward()) < 0.0f) {
            point = -point;
        }
        point = Engine::Vector3(point.x + offset.x, point.y + offset.y, 0.0f);
        // Borders limit the target, not the eased position, so smoothing heads for a point that is
        // already clamped.
        if (borders != None) {
            point = ClampToBorders(point);
        }
        Engine::Transform& own = *transform();
        if (smooth) {
            const Engine::Vector3 current = own.position();
            own.SetPosition(current + (point - current) * step);
        } else {
            own.SetPosition(point);
        }
        return;
    }
    if (target->renderMode == ::UI::RenderMode::ScreenSpaceCamera) {
        ::UI::RectTransform* rect = rectTransform();
        if (rect == nullptr) {
            return;
        }
        const Engine::Vector3 point = projecting->WorldToViewportPoint(world);
        Engine::Vector2 viewport(point.x, point.y);
        // Here offset is the anchored position relative to the anchors and is applied at once;
        // only the anchors are eased.
        rect->SetAnchoredPosition(offset);
        if (smooth) {
            const Engine::Vector2 current = rect->anchorMin();
            viewport = current + (viewport - current) * step;
        }
        // Equal minimum and maximum anchors pin the element to a single point, so its size doesn't
        // stretch with the parent.
        rect->SetAnchors(viewport, viewport);
        return;
    }
    Log::Error("Does not work with selected type of Canvas.");
}

Engine::Vector3 WorldSpaceToCanvasSpaceConverter::ClampToBorders(Engine::Vector3 point) {
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    const float margin = bordersOffset;
    ::UI::RectTransform* rect = applyBorderToSize ? rectTransform() : nullptr;
    if (rect == nullptr) {
        // Without a size just the point is limited: with a height of 1080 and a margin of 20, y
        // stays within 20 to 1060. Top is applied after Bottom and Right after Left, so the later
        // one wins if the limits cross.
        if ((borders & Bottom) != 0) {
            point.y = std::max(point.y, margin);
        }
        if ((borders & Top) != 0) {
            point.y = std::min(point.y, height - margin);
        }
        if ((borders & Left) != 0) {
            point.x = std::max(point.x, margin);
        }
        if ((borders & Right) != 0) {
            point.x = std::min(point.x, width - margin);
        }
        return point;
    }
    // The element's current screen rectangle: its size times its world scale, at its position by
    // its pivot.
    const Engine::Vector3 scale = transform()->lossyScale();
    const Engine::Vector2 size(rect->rect().width * scale.x, rect->rect().height * scale.y);
    const Engine::Vector2 pivot = rect->pivot();
    const Engine::Vector3 at = transform()->position();
    const float xMin = at.x - size.x * pivot.x;
    const float yMin = at.y - size.y * pivot.y;
    // The pivot share turns an edge into a position: with margin 10, height 200 and pivot 0.5 the
    // lower limit puts y at 110.
    if ((borders & Bottom) != 0 && yMin < margin) {
        point.y = margin + size.y * pivot.y;
    }
    if ((borders & Top) != 0 && yMin + size.y > height - margin) {
        point.y = height - margin - size.y * (1.0f - pivot.y);
    }
    if ((borders & Left) != 0 && xMin < margin) {
        point.x = margin + size.x * pivot.x;
    }
    // The part beyond the pivot counts here: with width 1920, margin 10, size 200 and pivot 0.5, x
    // becomes 1810.
    if ((borders & Right) != 0 && xMin + size.x > width - margin) {
        point.x = width - margin - size.x * (1.0f - pivot.x);
    }
    return point;
}

} // namespace OrvelCore::Game::UI
