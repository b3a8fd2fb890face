/*
 * Turns a screen size into a canvas scale factor, either the fixed one or one blended from the
 * width and height ratios. Unusable input is logged and gives 1.
 */
#include "platform/ui/canvas/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"

namespace UI {

namespace {

bool Usable(const Engine::Vector2& size) {
    return std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0.0f && size.y > 0.0f;
}

} // namespace

float CanvasScaler::ComputeScaleFactor(const Engine::Vector2& screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        if (!std::isfinite(scaleFactor) || scaleFactor <= 0.0f) {
            Log::Error(
                Log::Format("CanvasScaler of '{0}': scale factor {1} is not usable", name(), scaleFactor));
            return 1.0f;
        }
        return scaleFactor;
    }
    if (!Usable(screenSize) || !Usable(referenceResolution)) {
        Log::Error(Log::Format("CanvasScaler of '{0}': zero size (screen {1}x{2}, reference {3}x{4})", name(),
                               screenSize.x, screenSize.y, referenceResolution.x, referenceResolution.y));
        return 1.0f;
    }
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms makes opposite ratios cancel: a 1600x300 screen against 800x600 has
    // ratios 2 and 0.5, so a match of 0.5 gives 2^0 = 1, where a plain average would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

} // namespace UI
