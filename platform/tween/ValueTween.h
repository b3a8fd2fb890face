#pragma once

#include "platform/tween/TweenCore.h"
#include "platform/tween/ValueMath.h"

#include <functional>

namespace Tween {

// A tween of any value that `ValueMath` can add, subtract and scale (floats, vectors, colours), read through
// a getter when the tween starts and written through a setter at every step. Relative tweens go to start +
// end.
template <typename Value>
class ValueTween final : public TweenCore {
public:
    // The members written every frame first, next to the core's.
    std::function<void(const Value&)> setter;
    Value startValue{};
    Value change{};
    Value endValue{};
    std::function<Value()> getter;

    void Clear() override {
        TweenCore::Clear();
        getter = nullptr;
        setter = nullptr;
        endValue = Value{};
        startValue = Value{};
        change = Value{};
    }

protected:
    using Math = ValueMath<Value>;

    void Startup() override {
        startValue = getter ? getter() : Value{};
        change = relative ? endValue : Math::Subtract(endValue, startValue);
    }

    void Apply(float easedProgress, int incrementalLoops) override {
        if (setter) {
            setter(Math::Add(startValue,
                             Math::Scale(change, static_cast<float>(incrementalLoops) + easedProgress)));
        }
    }
};

} // namespace Tween
