/*
 * Keeps a value within a range and mirrors it in the anchors of the fill and handle rects. Setters
 * and pointer input all end in Set, which limits the value, stores it, moves the visuals and then
 * notifies. Pointer positions become a fraction of the track first, and that fraction becomes a
 * value.
 */
#include "platform/ui/controls/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/rect/RectTransform.h"
#include "platform/ui/rect/RectTransformUtility.h"

namespace UI {

void Slider::SetDirection(Direction value) {
    _direction = value;
    UpdateVisuals();
}

void Slider::SetRange(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max)) {
        Log::Error(Log::Format("Slider of '{0}': a non-finite range is refused", name()));
        return;
    }
    _minValue = min;
    _maxValue = max;
    // Puts the current value through Set again, so a range that no longer holds it moves it and
    // notifies.
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

// Also works with minValue above maxValue: in a range from 10 to 0, the value 7.5 gives -2.5 / -10
// = 0.25. Equal ends give 0 instead of a division by zero.
float Slider::normalizedValue() const {
    if (_maxValue == _minValue) {
        return 0.0f;
    }
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(_minValue + (_maxValue - _minValue) * value);
}

void Slider::Set(float value, bool notify) {
    if (!std::isfinite(value)) {
        Log::Error(Log::Format("Slider of '{0}': a non-finite value is refused", name()));
        return;
    }
    // The ends are put in order because std::clamp needs its low bound first, while the range may
    // run downwards.
    float next = std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    if (_wholeNumbers) {
        next = std::round(next);
    }
    const bool changed = next != _value;
    _value = next;
    // Runs even for an unchanged value, since the range may differ: 5 is half of 0 to 10 but a
    // quarter of 0 to 20. It comes before the callback, so listeners find value and visuals
    // already up to date.
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Invoke(_value);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Also brings a value read from a file into the range.
    Set(_value, false);
}

void Slider::UpdateVisuals() {
    const int along = axis();
    // The position counts from the left or bottom, so a reversed slider at 0.25 puts its handle at
    // 0.75 and its fill from 0.75 to 1. Anchors across the axis keep their values.
    const float at = reversed() ? 1.0f - normalizedValue() : normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Engine::Vector2 min = fill->anchorMin();
        Engine::Vector2 max = fill->anchorMax();
        min[along] = reversed() ? at : 0.0f;
        max[along] = reversed() ? 1.0f : at;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.get()) {
        Engine::Vector2 min = handle->anchorMin();
        Engine::Vector2 max = handle->anchorMax();
        min[along] = at;
        max[along] = at;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* moved = handleRect ? handleRect.get() : fillRect.get();
    // Anchors are fractions of the parent rect, so the pointer is measured there and not in the
    // moving rect itself.
    RectTransform* area = moved != nullptr ? moved->parentRect() : nullptr;
    if (area == nullptr) {
        return;
    }
    Engine::Vector2 local(0.0f);
    const Engine::Camera* camera = RectTransformUtility::EventCamera(Canvas::NearestCanvas(*sceneObject()));
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, camera, local)) {
        return;
    }
    const Rect rect = area->rect();
    const int along = axis();
    const float length = rect.size()[along];
    if (length <= 0.0f) {
        return;
    }
    // With a track starting at -100 and 200 long, a local 50 gives 150 / 200 = 0.75; a pointer
    // beyond either end stays at that end.
    const float t = std::clamp((local[along] - rect.min()[along]) / length, 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == InputButton::Left && IsInteractable()) {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left && IsInteractable()) {
        UpdateDrag(eventData);
    }
}

} // namespace UI
