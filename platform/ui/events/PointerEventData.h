#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector.h"

namespace UI {

class Graphic;

// What a pointer ray met: a UI graphic or a collider behind the UI.
struct RaycastResult {
    Engine::Ref<Engine::SceneObject> gameObject;
    // The graphic hit, for UI hits.
    Graphic* graphic = nullptr;
    // Along the ray from the camera (0 for screen overlays).
    float distance = 0.0f;
    Engine::Vector3 worldPosition{0.0f};
    Engine::Vector2 screenPosition{0.0f};
    // How results of all raycasters are ordered: raycaster priority, then the sorting order of the
    // canvas, then drawing depth (later drawn is in front), then distance.
    int sortOrderPriority = 0;
    int sortingOrder = 0;
    int depth = 0;
    bool isValid() const { return static_cast<bool>(gameObject); }
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

// The live record of one pointer (the mouse, or one finger), handed to every pointer handler.
struct PointerEventData {
    // -1 for the mouse, the finger's id for touches.
    int pointerId = -1;
    Engine::Vector2 position{0.0f};
    // Movement since the last frame.
    Engine::Vector2 delta{0.0f};
    Engine::Vector2 pressPosition{0.0f};
    InputButton button = InputButton::Left;
    bool pressed = false;
    // Pressed in this frame's Input phase.
    bool justPressed = false;
    bool dragging = false;
    // The press may still become a click (it is released over the object it pressed).
    bool eligibleForClick = false;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object that took the press, the one that was hit, and the one being dragged.
    Engine::Ref<Engine::SceneObject> pointerPress;
    Engine::Ref<Engine::SceneObject> rawPointerPress;
    Engine::Ref<Engine::SceneObject> pointerDrag;
    // Set by a handler to say it dealt with the event.
    bool used = false;
    void Use() { used = true; }
};

} // namespace UI
