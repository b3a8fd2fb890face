/*
 * A plain colour value with named constants, blending and conversion to a four-component vector.
 * The constructors do not clamp, so channels outside [0, 1] are kept as given.
 */
#pragma once

#include "platform/engine/math/Vector.h"

namespace Engine {

// An RGBA colour, each channel a float normally in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so Color() equals black() and not clear().
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red)
        , g(green)
        , b(blue)
        , a(alpha) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // Not pure (1, 1, 0): green is 235/255 and blue 4/255.
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

    // Channel-wise interpolation with t clamped to [0, 1].
    static Color Lerp(const Color& from, const Color& to, float t);

    Vector4 ToVector4() const { return {r, g, b, a}; }
    // Channels compare exactly, so colours that differ only by rounding are unequal.
    bool operator==(const Color&) const = default;
};

} // namespace Engine
