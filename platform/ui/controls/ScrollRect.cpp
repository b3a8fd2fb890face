/*
 * Moves a content rect behind a view rect by dragging, by normalized position, and by inertia or
 * spring-back in LateUpdate. Bounds are compared in the view's local space, where CalculateOffset
 * gives the shift that brings content back within its limits; OnDrag and LateUpdate both correct
 * their wanted position with it. OnBeginDrag stores the start points OnDrag measures from.
 * LateUpdate samples velocity during a drag and spends it after release, and it alone notifies
 * listeners, so a position set from code is reported there too.
 */
#include "platform/ui/controls/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/rect/RectTransformUtility.h"

namespace UI {

using Engine::Vector2;
using Engine::Vector3;

namespace {

// Damps an overshoot so that it nears viewSize but never reaches it, keeping its sign: 100 past
// the edge of a 100 wide view gives (1 - 1/1.55) * 100, about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    return (1.0f - 1.0f / ((std::abs(overStretching) * 0.55f / viewSize) + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// Critically damped spring step. The velocity is both read and written, so the caller must carry
// it from frame to frame; exp approximates e^-x, which keeps long frames from overshooting wildly.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    return target + (change + temp) * exp;
}

} // namespace

RectTransform& ScrollRect::viewRect() const {
    return viewport ? *viewport : RectOf(*sceneObject());
}

Rect ScrollRect::viewBounds() const {
    return viewRect().rect();
}

// The axis-aligned box around the content's corners in view space, so scale and rotation count
// towards its size. Empty without content.
Rect ScrollRect::contentBounds() const {
    RectTransform* inside = content.get();
    if (inside == nullptr) {
        return {};
    }
    const Engine::Matrix4x4 toView = viewRect().transform()->worldToLocalMatrix();
    Vector2 min(INFINITY);
    Vector2 max(-INFINITY);
    for (const Vector3& corner : inside->GetWorldCorners()) {
        const glm::vec4 p = toView * glm::vec4(corner, 1.0f);
        min = glm::min(min, Vector2(p.x, p.y));
        max = glm::max(max, Vector2(p.x, p.y));
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

float ScrollRect::NormalizedPosition(int axis) const {
    const Rect contentBox = contentBounds();
    const Rect viewBox = viewBounds();
    const float hidden = contentBox.size()[axis] - viewBox.size()[axis];
    // Nothing is hidden, so there is no range to divide by; the answer snaps to one end.
    if (hidden <= 0.0f) {
        return viewBox.min()[axis] > contentBox.min()[axis] ? 1.0f : 0.0f;
    }
    // With content from -300 to 100 and a view from 0 to 100, hidden is 300 and the result 1: the
    // max edges meet. At 0 the min edges meet.
    return (viewBox.min()[axis] - contentBox.min()[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

// The value is not clamped, so one outside 0 to 1 places content beyond its edge. Non-finite
// values are ignored.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* inside = content.get();
    if (inside == nullptr || !std::isfinite(value)) {
        return;
    }
    const Rect contentBox = contentBounds();
    const Rect viewBox = viewBounds();
    const float hidden = contentBox.size()[axis] - viewBox.size()[axis];
    const float wantedMin = viewBox.min()[axis] - value * hidden;
    const float move = wantedMin - contentBox.min()[axis];
    if (std::abs(move) > 0.001f) {
        Vector2 position = inside->anchoredPosition();
        position[axis] += move;
        inside->SetAnchoredPosition(position);
        // Otherwise leftover inertia would carry the content away from the position just set.
        _velocity[axis] = 0.0f;
    }
}

// The correction needed after moving the content by delta. Content from -300 to 100 in a view from
// 0 to 100, moved by -50, ends at 50 and gets +50. Axes that don't scroll get 0.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset(0.0f);
    if (movementType == MovementType::Unrestricted || !content) {
        return offset;
    }
    const Rect contentBox = contentBounds();
    const Rect viewBox = viewBounds();
    Vector2 min = contentBox.min();
    Vector2 max = contentBox.max();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) {
            continue;
        }
        min[axis] += delta[axis];
        max[axis] += delta[axis];
        // Content smaller than the view keeps to the view's side its pivot picks.
        const float hidden = contentBox.size()[axis] - viewBox.size()[axis];
        // For example, content 60 wide in a view from 0 to 100 with pivot 1: hidden is -40,
        // wantedMin 40, and it sits from 40 to 100.
        if (hidden < 0.0f) {
            const float pivot = content->pivot()[axis];
            const float wantedMin = viewBox.min()[axis] - hidden * pivot;
            offset[axis] = wantedMin - min[axis];
        } else if (max[axis] < viewBox.max()[axis]) {
            offset[axis] = viewBox.max()[axis] - max[axis];
        } else if (min[axis] > viewBox.min()[axis]) {
            offset[axis] = viewBox.min()[axis] - min[axis];
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* inside = content.get();
    if (inside == nullptr) {
        return;
    }
    const Vector2 current = inside->anchoredPosition();
    if (!horizontal) {
        position.x = current.x;
    }
    if (!vertical) {
        position.y = current.y;
    }
    if (position != current) {
        inside->SetAnchoredPosition(position);
    }
}

bool ScrollRect::LocalCursor(const PointerEventData& eventData, Vector2& local) const {
    const Engine::Camera* camera = RectTransformUtility::EventCamera(Canvas::NearestCanvas(*sceneObject()));
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, camera,
                                                                    local);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !content) {
        return;
    }
    // Without a start point the drag never begins, and OnDrag ignores the events that follow.
    if (!LocalCursor(eventData, _pointerStart)) {
        return;
    }
    _contentStart = content->anchoredPosition();
    _velocity = Vector2(0.0f);
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != InputButton::Left || !content) {
        return;
    }
    Vector2 local(0.0f);
    if (!LocalCursor(eventData, local)) {
        return;
    }
    // Measured from the drag's start, not the last event, so corrections don't accumulate and the
    // content meets the cursor again when it returns.
    Vector2 position = _contentStart + (local - _pointerStart);
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Rect viewBox = viewBounds();
        for (int axis = 0; axis < 2; ++axis) {
            // The offset already put the content on its edge; this lets it out again by the damped
            // amount. An offset of -100 in a 100 wide view leaves it about 35.5 past.
            if (offset[axis] != 0.0f) {
                position[axis] -= RubberDelta(offset[axis], viewBox.size()[axis]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

// The velocity is kept, for LateUpdate to continue with.
void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) {
        _dragging = false;
    }
}

void ScrollRect::LateUpdate() {
    RectTransform* inside = content.get();
    if (inside == nullptr) {
        return;
    }
    const float dt = Engine::Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2(0.0f));
    if (!_dragging && dt > 0.0f && (offset != Vector2(0.0f) || _velocity != Vector2(0.0f))) {
        Vector2 position = inside->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Spring-back takes precedence over inertia on an axis that is out of bounds.
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = _velocity[axis];
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                if (std::abs(speed) < 1.0f) {
                    speed = 0.0f;
                }
                _velocity[axis] = speed;
            } else if (inertia) {
                // The rate is the share of velocity left after one second, whatever the frame
                // rate: 0.25 over half a second leaves half.
                _velocity[axis] *= std::pow(decelerationRate, dt);
                // Decay alone only approaches zero, so slow movement is cut off to let the content
                // rest.
                if (std::abs(_velocity[axis]) < 1.0f) {
                    _velocity[axis] = 0.0f;
                }
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Checked again because inertia may have crossed an edge in this step; hitting one
            // stops that axis.
            const Vector2 clamp = CalculateOffset(position - inside->anchoredPosition());
            position += clamp;
            for (int axis = 0; axis < 2; ++axis) {
                if (clamp[axis] != 0.0f) {
                    _velocity[axis] = 0.0f;
                }
            }
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && inertia && dt > 0.0f) {
        // Blends towards the newest speed to even out jerky input: a 0.02 s frame takes 20% of the
        // difference, one of 0.1 s or more takes it all.
        const Vector2 fresh = (inside->anchoredPosition() - _previousPosition) / dt;
        _velocity = _velocity + (fresh - _velocity) * std::min(dt * 10.0f, 1.0f);
    }
    // Must follow the movement above, so the next frame's difference starts from where this one
    // ended.
    _previousPosition = inside->anchoredPosition();
    const Vector2 normalized = normalizedPosition();
    if (normalized != _lastNotified) {
        // Stored before the call, so a listener that moves the content causes another notification
        // next frame.
        _lastNotified = normalized;
        onValueChanged.Invoke(normalized);
    }
}

} // namespace UI
