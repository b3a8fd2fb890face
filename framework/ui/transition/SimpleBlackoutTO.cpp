/*
 * Fades a cover's alpha between 0 and 1 to hide or reveal the screen. Show and Hide kill the
 * earlier fade, announce their start and call Fade, which takes its timing from config() and
 * announces the end.
 */
#include "framework/ui/transition/SimpleBlackoutTO.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/tween/Runner.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/tweens/UiTweens.h"

namespace OrvelCore::Game::UI {

void SimpleBlackoutTO::Describe(Engine::ClassInfo<SimpleBlackoutTO, TransitionOverlay>& c) {
    c.Name("SimpleBlackoutTO");
    c.Field("_overlay", &SimpleBlackoutTO::_overlay);
}

void SimpleBlackoutTO::Initialize() {
    sceneObject()->SetActive(true);
    if (::UI::CanvasGroup* cover = _overlay.get()) {
        cover->alpha = 1.0f;
        cover->blocksRaycasts = true;
    }
}

void SimpleBlackoutTO::Show() {
    // Uses the same id that Fade sets, so an unfinished hide cannot complete and deactivate the
    // overlay during this show.
    Tween::Runner::of(*this).Kill(Tween::Id(this));
    SetActive(true);
    sceneObject()->SetActive(true);
    onShowStart().Dispatch();
    Fade(1.0f, true);
}

void SimpleBlackoutTO::Hide() {
    Tween::Runner::of(*this).Kill(Tween::Id(this));
    onHideStart().Dispatch();
    Fade(0.0f, false);
}

void SimpleBlackoutTO::Fade(float alpha, bool show) {
    const Configs::DataConfigs::TransitionOverlayDataConfig* timing = config();
    const Engine::Ref<SimpleBlackoutTO> self(this);
    // Shared by the tween and the path without a cover. It holds a Ref because the overlay may be
    // destroyed before the fade ends.
    auto complete = [self, show] {
        SimpleBlackoutTO* overlay = self.get();
        if (overlay == nullptr) {
            return;
        }
        if (show) {
            overlay->onShowComplete().Dispatch();
            return;
        }
        // State changes come before the signal, so a listener may start a new show from it.
        overlay->SetActive(false);
        overlay->sceneObject()->SetActive(false);
        overlay->onHideComplete().Dispatch();
    };
    ::UI::CanvasGroup* cover = _overlay.get();
    // With nothing to fade, start and completion are both dispatched within the one Show or Hide
    // call, and the delay is skipped.
    if (cover == nullptr) {
        complete();
        return;
    }
    const float duration = timing == nullptr ? 0.0f : (show ? timing->showDuration : timing->hideDuration);
    const float delay = timing == nullptr ? 0.0f : (show ? timing->showDelay : timing->hideDelay);
    const Tween::Ease ease =
        timing == nullptr ? Tween::Ease::Linear : (show ? timing->showEase : timing->hideEase);
    ::UI::Tweens::Fade(*cover, alpha, duration)
        .SetEase(ease)
        .SetDelay(delay)
        .SetUpdate(true)
        .SetId(Tween::Id(this))
        .SetLink(*this)
        .OnComplete(complete);
}

} // namespace OrvelCore::Game::UI
