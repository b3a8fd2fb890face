#pragma once

#include "framework/ui/transition/TransitionOverlay.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

namespace UI {
class CanvasGroup;
class RectTransform;
} // namespace UI

namespace OrvelCore::Game::UI {

// The cut-out: a black cover with a hole in it, the rect of an inverted mask, whose width and height
// are the overlay's size. Size 0 covers the screen; a hide grows the hole to _hideSize, a show shrinks
// it back to 0, each on unscaled time and killing the one under way first.
class CutoutMaskTO : public TransitionOverlay {
public:
    // Authored: the overlay's alpha group, the size of the hole when hidden, the hole's rect.
    Engine::Ref<::UI::CanvasGroup> _canvasGroup;
    float _hideSize = 1000.0f;
    Engine::Ref<::UI::RectTransform> _mask;

    // The hole's current width and height.
    float size() const { return _size; }

    // Active, size 0, alpha 1, blocking input: the screen starts covered.
    void Initialize() override;
    // Active; the hole shrinks from its size to 0 after the config's showDelay over showDuration.
    void Show() override;
    // The hole grows from its size to _hideSize after hideDelay over hideDuration, then inactive.
    void Hide() override;

    // The authored fields "_canvasGroup", "_hideSize", "_mask".
    static void Describe(Engine::ClassInfo<CutoutMaskTO, TransitionOverlay>& c);

private:
    void SetSize(float value);
    void TweenSize(float target, bool show);

    float _size = 0.0f;
};

} // namespace OrvelCore::Game::UI
