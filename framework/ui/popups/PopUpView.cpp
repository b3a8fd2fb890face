/*
 * Builds the tween sequences that raise, fade and scale a small UI element, and ends its use
 * through Complete. The sequences pass through Keyed, which gives them the view's id and ties them
 * to the view, so a later animation can kill an earlier one by that id. Both FlyUpAnimation forms
 * finish with Complete, while the scale animations only switch the object on or off. A step whose
 * component is missing is left out.
 */
#include "framework/ui/popups/PopUpView.h"

#include "framework/ui/views/WorldSpaceToCanvasSpaceConverter.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/rect/RectTransform.h"
#include "platform/ui/tweens/UiTweens.h"

namespace OrvelCore::Game::UI {

::UI::RectTransform* PopUpView::rectTransform() {
    if (_rectTransform == nullptr) {
        _rectTransform = GetComponent<::UI::RectTransform>();
    }
    return _rectTransform.get();
}

WorldSpaceToCanvasSpaceConverter* PopUpView::worldSpace() {
    if (_worldSpace == nullptr) {
        _worldSpace = GetComponent<WorldSpaceToCanvasSpaceConverter>();
    }
    return _worldSpace.get();
}

::UI::CanvasGroup* PopUpView::group() {
    if (_group == nullptr) {
        _group = GetComponent<::UI::CanvasGroup>();
    }
    return _group.get();
}

void PopUpView::Complete() {
    // Goes first, so that the handlers of onComplete already find the object inactive.
    sceneObject()->SetActive(false);
    onComplete.Dispatch();
    CompleteInternal();
}

Tween::Sequence PopUpView::Keyed(Tween::Sequence seq) {
    if (!seq.IsActive()) {
        seq = Tween::Runner::of(*this).NewSequence();
    }
    seq.SetId(viewId()).SetLink(*this);
    return seq;
}

Tween::Sequence PopUpView::FlyUpAnimation(float endValueRelative, Tween::Sequence seq) {
    Tween::Runner::of(*this).Kill(viewId());
    seq = Keyed(seq);
    if (::UI::CanvasGroup* fade = group()) {
        seq.Append(::UI::Tweens::Fade(*fade, 1.0f, fadeInDuration));
    }
    if (::UI::RectTransform* rect = rectTransform()) {
        // Join starts the rise together with the fade in, at 0 s. The rise is the longer of the
        // two, so the fade out appended next runs from 0.75 s to 1.05 s. The move is relative:
        // from 100, a value of 50 ends at 150.
        seq.Join(::UI::Tweens::AnchorPosY(*rect, endValueRelative, riseDuration).SetRelative());
    }
    if (::UI::CanvasGroup* fade = group()) {
        seq.Append(::UI::Tweens::Fade(*fade, 0.0f, fadeOutDuration));
    }
    seq.OnComplete([this] { Complete(); });
    return seq;
}

Tween::Sequence PopUpView::FlyUpAnimation(float endValueRelative, const Engine::Vector3& worldPosition,
                                          const Engine::Vector3& worldOffset, Tween::Sequence seq,
                                          float fadeOutDelay) {
    WorldSpaceToCanvasSpaceConverter* converter = worldSpace();
    if (converter != nullptr) {
        converter->SetWorldPosition(worldPosition);
        converter->offsetWorld = worldOffset;
        converter->updateMethod = OrvelCore::Tools::UpdateMethod::Frame;
        converter->Validate(0.0f);
    }
    Tween::Runner::of(*this).Kill(viewId());
    seq = Keyed(seq);
    if (::UI::CanvasGroup* fade = group()) {
        seq.Append(::UI::Tweens::Fade(*fade, 1.0f, fadeInDuration));
    }
    if (converter != nullptr) {
        const Engine::Ref<WorldSpaceToCanvasSpaceConverter> target(converter);
        // The getter returns 0, so each use climbs from 0 to endValueRelative whatever offset the
        // last one left. The setter checks its reference because the converter may be gone by the
        // time it runs.
        seq.Join(Tween::Runner::of(*this)
                     .To([] { return 0.0f; },
                         [target](float value) {
                             if (target != nullptr) {
                                 target->offset.y = value;
                             }
                         },
                         endValueRelative, riseDuration)
                     .SetId(viewId())
                     .SetLink(*this));
    }
    // Counts from the end of the rise: with a delay of 0.5 s the fade out runs from 1.25 s to 1.55
    // s.
    seq.AppendInterval(fadeOutDelay);
    if (::UI::CanvasGroup* fade = group()) {
        seq.Append(::UI::Tweens::Fade(*fade, 0.0f, fadeOutDuration));
    }
    seq.OnComplete([this] { Complete(); });
    return seq;
}

Tween::Sequence PopUpView::AppearAnimation(float duration, Tween::Ease ease, Tween::Sequence seq) {
    Tween::Runner::of(*this).Kill(viewId());
    seq = seq.IsActive() ? seq : Tween::Runner::of(*this).NewSequence();
    if (!(seq.id() == viewId())) {
        Tween::Runner::of(*this).Kill(viewId());
    }
    seq = Keyed(seq);
    // Runs as a step of the sequence, so when the caller's sequence has earlier steps the object
    // is not activated until they are over.
    seq.AppendCallback([this] { sceneObject()->SetActive(true); });
    seq.Append(Tween::ScaleLocal(*transform(), 1.0f, duration).SetEase(ease));
    return seq;
}

Tween::Sequence PopUpView::DisappearAnimation(float duration, Tween::Ease ease, Tween::Sequence seq) {
    seq = seq.IsActive() ? seq : Tween::Runner::of(*this).NewSequence();
    // A sequence that already carries the view's id is the one being extended, as in
    // AppearForAwhileWithScaleUp, and killing by that id would end it too.
    if (!(seq.id() == viewId())) {
        Tween::Runner::of(*this).Kill(viewId());
    }
    seq = Keyed(seq);
    seq.Append(Tween::ScaleLocal(*transform(), 0.0f, duration).SetEase(ease));
    // Does not go through Complete, so onComplete is not dispatched and CompleteInternal does not
    // run.
    seq.AppendCallback([this] { sceneObject()->SetActive(false); });
    return seq;
}

Tween::Sequence PopUpView::AppearForAwhileWithScaleUp(float durationOnScreen) {
    transform()->SetLocalScale(Engine::Vector3(0.0f));
    Tween::Sequence seq = AppearAnimation(0.5f, Tween::Ease::OutBack);
    seq.AppendInterval(durationOnScreen);
    // Appends to the same sequence, so the returned handle covers the whole run. With 2 s on
    // screen the view grows until 0.5 s, stays until 2.5 s and is gone at 2.75 s.
    DisappearAnimation(0.25f, Tween::Ease::Linear, seq);
    return seq;
}

} // namespace OrvelCore::Game::UI
