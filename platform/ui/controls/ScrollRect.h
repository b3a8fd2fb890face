#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/events/EventHandlers.h"
#include "platform/ui/events/UiEvent.h"
#include "platform/ui/rect/RectTransform.h"

namespace UI {

// A content rect moved inside a viewport (the scroll rect's own rect when none is set) by dragging,
// along the axes allowed; kept inside by clamping or an elastic pull, and gliding on after a drag
// with inertia. Normalised positions run from 0 (left, bottom) to 1 (right, top).
class ScrollRect final : public Engine::Behaviour,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    static void Describe(Engine::ClassInfo<ScrollRect, Engine::Behaviour>& c);

    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Engine::Ref<RectTransform> content;
    Engine::Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    // The share of the velocity left after one second.
    float decelerationRate = 0.135f;
    // Called with the normalised position when the content moves.
    UiEvent<Engine::Vector2> onValueChanged;

    const Engine::Vector2& velocity() const { return _velocity; }
    void SetVelocity(const Engine::Vector2& value) { _velocity = value; }
    void StopMovement() { _velocity = Engine::Vector2(0.0f); }
    bool dragging() const { return _dragging; }

    RectTransform& viewRect() const;
    // The content's and the view's boxes in the view's space.
    Rect contentBounds() const;
    Rect viewBounds() const;

    Engine::Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(const Engine::Vector2& value);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    // How far the content must move to lie inside the view after moving by delta.
    Engine::Vector2 CalculateOffset(const Engine::Vector2& delta) const;
    void SetContentAnchoredPosition(Engine::Vector2 position);
    bool LocalCursor(const PointerEventData& eventData, Engine::Vector2& local) const;

    Engine::Vector2 _velocity{0.0f};
    bool _dragging = false;
    Engine::Vector2 _pointerStart{0.0f};
    Engine::Vector2 _contentStart{0.0f};
    Engine::Vector2 _previousPosition{0.0f};
    Engine::Vector2 _lastNotified{-1.0f};
};

} // namespace UI
