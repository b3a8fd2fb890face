/*
 * Derives colours from others: Shade scales and clamps red, green and blue but keeps alpha, while
 * WithAlpha sets alpha as given, unclamped.
 */
#include "content/Palette.h"

#include <algorithm>

namespace Content::Palette {

Engine::Color Shade(const Engine::Color& color, float factor) {
    return {std::clamp(color.r * factor, 0.0f, 1.0f), std::clamp(color.g * factor, 0.0f, 1.0f),
            std::clamp(color.b * factor, 0.0f, 1.0f), color.a};
}

Engine::Color WithAlpha(const Engine::Color& color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

} // namespace Content::Palette
