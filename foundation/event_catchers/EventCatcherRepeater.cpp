/*
 * Plays a pointing hand's animations by starting tweens and returning their handles. Show and Hide
 * share one stored fade and kill the previous one first, so the latest call wins. Component
 * lookups are cached and tried again while they find nothing; Show, Hide and the moves return an
 * empty handle when the component they animate is missing. Touch builds its own sequence and
 * leaves the shared fade alone.
 */
#include "foundation/event_catchers/EventCatcherRepeater.h"

#include "platform/engine/core/Transform.h"
#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/tweens/UiTweens.h"

namespace OrvelCore::Game::Tools::EventCatcherService {

UI::CanvasGroup* EventCatcherRepeater::canvasGroup() {
    if (!_canvasGroup) {
        _canvasGroup = GetComponent<UI::CanvasGroup>();
    }
    return _canvasGroup.get();
}

UI::RectTransform* EventCatcherRepeater::rectTransform() {
    if (!_rectTransform) {
        _rectTransform = GetComponent<UI::RectTransform>();
    }
    return _rectTransform.get();
}

// Only alpha is replaced in the copied colour, so the authored tint survives.
void EventCatcherRepeater::SetCircleAlpha(float alpha) {
    if (UI::Image* circle = _imgCircle.get()) {
        Engine::Color color = circle->color();
        color.a = alpha;
        circle->SetColor(color);
    }
}

// Leaves the circle both transparent and inactive: Touch activates it and fades it to 1, which is
// visible as a fade only if it begins at 0.
void EventCatcherRepeater::Init(Engine::Camera* camera) {
    _camera = camera;
    SetCircleAlpha(0.0f);
    if (UI::Image* circle = _imgCircle.get()) {
        circle->sceneObject()->SetActive(false);
    }
}

Tween::Tweener EventCatcherRepeater::Show(bool animate) {
    // A fade still running from an earlier Show or Hide would undo this one.
    _fade.Kill();
    sceneObject()->SetActive(true);
    UI::CanvasGroup* group = canvasGroup();
    if (group == nullptr) {
        return {};
    }
    if (!animate) {
        group->alpha = 1.0f;
        return {};
    }
    _fade = UI::Tweens::Fade(*group, 1.0f, kFadeTime);
    return _fade;
}

// The instant path also covers a missing canvas group, so the object is deactivated either way;
// the animated path deactivates it only once the fade completes.
Tween::Tweener EventCatcherRepeater::Hide(bool animate) {
    _fade.Kill();
    UI::CanvasGroup* group = canvasGroup();
    if (!animate || group == nullptr) {
        if (group != nullptr) {
            group->alpha = 0.0f;
        }
        sceneObject()->SetActive(false);
        return {};
    }
    _fade = UI::Tweens::Fade(*group, 0.0f, kFadeTime);
    // The completion runs later, so it holds a reference that is tested before use rather than a
    // bare this.
    _fade.OnComplete([self = Engine::Ref<EventCatcherRepeater>(this)] {
        if (self) {
            self->sceneObject()->SetActive(false);
        }
    });
    return _fade;
}

Tween::Tweener EventCatcherRepeater::MoveTo(Engine::Vector2 from, Engine::Vector2 to, float duration) {
    UI::RectTransform* rect = rectTransform();
    if (rect == nullptr) {
        return {};
    }
    // Placed at the start first, because the tween is given only its target and duration.
    rect->SetAnchoredPosition(from);
    return UI::Tweens::AnchorPos(*rect, to, duration);
}

Tween::Tweener EventCatcherRepeater::MoveToFromDefault(Engine::Vector2 to, float duration) {
    return MoveTo(_defaultFromPosition, to, duration);
}

Tween::Tweener EventCatcherRepeater::MoveToDefault(float duration) {
    UI::RectTransform* rect = rectTransform();
    if (rect == nullptr) {
        return {};
    }
    // No start position is set here, so the hand leaves from wherever it stands.
    return UI::Tweens::AnchorPos(*rect, _defaultFromPosition, duration);
}

Tween::Sequence EventCatcherRepeater::Touch(std::function<void()> onTouch) {
    UI::Image* circle = _imgCircle.get();
    UI::Image* hand = _imgHand.get();
    if (circle != nullptr) {
        circle->sceneObject()->SetActive(true);
    }
    Tween::Sequence sequence = Tween::Runner::of(*this).NewSequence();
    sequence.SetLink(*sceneObject());
    if (hand != nullptr) {
        sequence.Append(Tween::ScaleLocal(*hand->transform(), 0.9f, kFadeTime));
    }
    if (circle != nullptr) {
        sequence.Join(UI::Tweens::Fade(*circle, 1.0f, kFadeTime));
    }
    // With both images present, the press takes 0.15 s, this hold 0.15 s and the hand's release
    // 0.25 s, so the callbacks come at about 0.55 s.
    sequence.AppendInterval(kFadeTime);
    if (hand != nullptr) {
        sequence.Append(Tween::ScaleLocal(*hand->transform(), 1.0f, 0.25f));
    }
    if (circle != nullptr) {
        sequence.Join(UI::Tweens::Fade(*circle, 0.0f, kFadeTime));
    }
    // Appended after the release, so onTouch runs before the circle is deactivated; an empty
    // function is accepted.
    sequence.AppendCallback([onTouch = std::move(onTouch)] {
        if (onTouch) {
            onTouch();
        }
    });
    sequence.AppendCallback([circleRef = Engine::Ref<UI::Image>(circle)] {
        if (circleRef) {
            circleRef->sceneObject()->SetActive(false);
        }
    });
    return sequence;
}

} // namespace OrvelCore::Game::Tools::EventCatcherService
