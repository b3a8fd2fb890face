/*
 * Animates the hole by tweening a single number, _size, which SetSize copies to the mask rect.
 * Show and Hide both kill the running tween, announce their start and leave the rest to TweenSize,
 * whose completion callback announces the end. Timing comes from config(); without one, delay and
 * duration are 0 and the ease is linear.
 */
#include "framework/ui/transition/CutoutMaskTO.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/tween/Runner.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/rect/RectTransform.h"

namespace OrvelCore::Game::UI {

void CutoutMaskTO::Describe(Engine::ClassInfo<CutoutMaskTO, TransitionOverlay>& c) {
    c.Name("CutoutMaskTO");
    c.Field("_canvasGroup", &CutoutMaskTO::_canvasGroup)
        .Field("_hideSize", &CutoutMaskTO::_hideSize)
        .Field("_mask", &CutoutMaskTO::_mask);
}

void CutoutMaskTO::Initialize() {
    sceneObject()->SetActive(true);
    SetSize(0.0f);
    if (::UI::CanvasGroup* group = _canvasGroup.get()) {
        group->alpha = 1.0f;
        group->blocksRaycasts = true;
    }
}

void CutoutMaskTO::Show() {
    // A hide left running would reach its completion and switch off the overlay that is now being
    // shown.
    Tween::Runner::of(*this).Kill(Tween::Id(this));
    // This sets the flag behind active(); the next line switches the scene object itself.
    SetActive(true);
    sceneObject()->SetActive(true);
    onShowStart().Dispatch();
    TweenSize(0.0f, true);
}

void CutoutMaskTO::Hide() {
    Tween::Runner::of(*this).Kill(Tween::Id(this));
    onHideStart().Dispatch();
    TweenSize(_hideSize, false);
}

// The number is stored even without a mask, so the tween still has a value to read and advance.
void CutoutMaskTO::SetSize(float value) {
    _size = value;
    if (::UI::RectTransform* mask = _mask.get()) {
        // Along each axis from the anchors, so the pivot stays where it is.
        mask->SetSizeWithCurrentAnchors(0, value);
        mask->SetSizeWithCurrentAnchors(1, value);
    }
}

void CutoutMaskTO::TweenSize(float target, bool show) {
    const Configs::DataConfigs::TransitionOverlayDataConfig* timing = config();
    const float duration = timing == nullptr ? 0.0f : (show ? timing->showDuration : timing->hideDuration);
    const float delay = timing == nullptr ? 0.0f : (show ? timing->showDelay : timing->hideDelay);
    const Tween::Ease ease =
        timing == nullptr ? Tween::Ease::Linear : (show ? timing->showEase : timing->hideEase);
    // The callbacks hold a Ref instead of this, so they do nothing once the overlay is destroyed.
    // The start value is read from _size: a hide stopped at 400 is reversed from 400 to 0, without
    // a jump.
    const Engine::Ref<CutoutMaskTO> self(this);
    Tween::Runner::of(*this)
        .To([self] { return self.get() != nullptr ? self->_size : 0.0f; },
            [self](float value) {
                if (CutoutMaskTO* overlay = self.get()) {
                    overlay->SetSize(value);
                }
            },
            target, duration)
        .SetEase(ease)
        .SetDelay(delay)
        .SetUpdate(true)
        .SetId(Tween::Id(this))
        .SetLink(*this)
        .OnComplete([self, show] {
            CutoutMaskTO* overlay = self.get();
            if (overlay == nullptr) {
                return;
            }
            if (show) {
                overlay->onShowComplete().Dispatch();
                return;
            }
            // Switched off before the signal, so a listener that calls Show from it is not undone
            // afterwards.
            overlay->SetActive(false);
            overlay->sceneObject()->SetActive(false);
            overlay->onHideComplete().Dispatch();
        });
}

} // namespace OrvelCore::Game::UI
