#pragma once

#include "platform/engine/math/Color.h"

namespace Tween {

// The arithmetic a value tween needs: start + change * progress, and change = end - start. Types with
// the usual operators (floats, vectors) use them; others get a specialisation here.
template <typename Value>
struct ValueMath {
    static Value Add(const Value& a, const Value& b) { return a + b; }
    static Value Subtract(const Value& a, const Value& b) { return a - b; }
    static Value Scale(const Value& a, float factor) { return a * factor; }
};

template <>
struct ValueMath<Engine::Color> {
    using Color = Engine::Color;
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Subtract(const Color& a, const Color& b) {
        return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
    }
    static Color Scale(const Color& a, float f) { return {a.r * f, a.g * f, a.b * f, a.a * f}; }
};

} // namespace Tween
