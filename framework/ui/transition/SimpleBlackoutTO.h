#pragma once

#include "framework/ui/transition/TransitionOverlay.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

namespace UI {
class CanvasGroup;
} // namespace UI

namespace OrvelCore::Game::UI {

// The black fade: a full-screen black cover whose alpha group fades in to cover and out to uncover, on
// unscaled time. A show or a hide first kills the fade under way, so the newest request decides how
// the screen ends.
class SimpleBlackoutTO : public TransitionOverlay {
public:
    // Authored: the alpha group of the black cover.
    Engine::Ref<::UI::CanvasGroup> _overlay;

    // Active, alpha 1, blocking input: the screen starts covered.
    void Initialize() override;
    // Active; fades the cover to 1 after the config's showDelay over showDuration with showEase.
    void Show() override;
    // Fades the cover to 0 after hideDelay over hideDuration with hideEase, then inactive.
    void Hide() override;

    // The authored field "_overlay".
    static void Describe(Engine::ClassInfo<SimpleBlackoutTO, TransitionOverlay>& c);

private:
    void Fade(float alpha, bool show);
};

} // namespace OrvelCore::Game::UI
