#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/math/Vector.h"

namespace UI {

// Sets its root canvas's scale factor from the screen size each frame.
class CanvasScaler final : public Engine::Component {
public:
    static void Describe(Engine::ClassInfo<CanvasScaler, Engine::Component>& c);

    enum class ScaleMode {
        // scaleFactor as given.
        ConstantPixelSize = 0,
        // Screen size against referenceResolution: the width and height ratios blended
        // geometrically by matchWidthOrHeight (0 width, 1 height).
        ScaleWithScreenSize = 1,
    };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Engine::Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;

    // The factor for a screen of that size; a zero or non-finite size (screen or reference) is an
    // error naming the canvas object, and gives 1.
    float ComputeScaleFactor(const Engine::Vector2& screenSize) const;
};

} // namespace UI
