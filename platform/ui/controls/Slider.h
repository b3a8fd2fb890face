#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/events/UiEvent.h"

namespace UI {

class RectTransform;

// A value between minValue and maxValue shown by a fill rect (stretched from the start to the
// value) and a handle rect (at the value), set by pressing or dragging along it.
class Slider final : public Selectable, public IDragHandler {
public:
    static void Describe(Engine::ClassInfo<Slider, Selectable>& c);

    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Engine::Ref<RectTransform> fillRect;
    Engine::Ref<RectTransform> handleRect;
    // Called with the new value when it changes (not for SetValueWithoutNotify).
    UiEvent<float> onValueChanged;

    Direction direction() const { return _direction; }
    void SetDirection(Direction value);
    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    void SetRange(float min, float max);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);

    float value() const { return _value; }
    // Clamped to the range (and rounded with wholeNumbers); non-finite values are refused.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    int axis() const {
        return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    }

    Direction _direction = Direction::LeftToRight;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
};

} // namespace UI
