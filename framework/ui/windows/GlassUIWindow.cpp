/*
 * Plays a window's appearance and disappearance as tween sequences tagged with the window's id and
 * linked to the window. Show waits, activates the object, fades the group in, then runs the sound
 * hook, the optional scale animation and ShowContent. Hide runs the fade and, if asked, the
 * reversed animation, and ends by destroying the window.
 */
#include "framework/ui/windows/GlassUIWindow.h"

#include "foundation/ui/ConsistentScaleAppearanceAnimation.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/tweens/UiTweens.h"

namespace OrvelCore::Game::UI {

void GlassUIWindow::Describe(Engine::ClassInfo<GlassUIWindow, UIWindow>& c) {
    c.Field("_group", &GlassUIWindow::_group)
        .Field("_consistentScaleAppearanceAnimation", &GlassUIWindow::_consistentScaleAppearanceAnimation)
        .Field("_doReverseAtHide", &GlassUIWindow::_doReverseAtHide);
}

void GlassUIWindow::Init() {
    if (_group != nullptr) {
        _group->alpha = 0.0f;
    }
    if (_consistentScaleAppearanceAnimation != nullptr) {
        _consistentScaleAppearanceAnimation->StartValues();
    }
}

void GlassUIWindow::Show(float delay) {
    if (_shown) {
        return;
    }
    // Set before the sequence is built, so a second Show during the delay returns early. The start
    // signal likewise goes out now, not after the delay.
    _shown = true;
    onShowStart().Dispatch(this);
    Tween::Sequence sequence = Tween::Runner::of(*this).NewSequence();
    sequence.SetId(windowId()).SetLink(*this);
    sequence.AppendInterval(delay);
    sequence.AppendCallback([this] { sceneObject()->SetActive(true); });
    if (_group != nullptr) {
        sequence.Append(::UI::Tweens::Fade(*_group, 1.0f, fadeDuration).SetId(windowId()));
    }
    sequence.AppendCallback([this] { PlayShowSFX(); });
    if (_consistentScaleAppearanceAnimation != nullptr) {
        // The animation adds its own steps to this sequence, so its place among the appends sets
        // when it plays.
        _consistentScaleAppearanceAnimation->Do(sequence, false);
    }
    sequence.AppendCallback([this, sequence] { ShowContent(sequence); });
    sequence.OnComplete([this] { onShowComplete().Dispatch(this); });
}

void GlassUIWindow::Hide(float delay) {
    if (!_shown) {
        return;
    }
    _shown = false;
    onHideStart().Dispatch(this);
    Tween::Sequence sequence = Tween::Runner::of(*this).NewSequence();
    sequence.SetId(windowId()).SetLink(*this);
    sequence.AppendInterval(delay);
    sequence.AppendCallback([this] { sceneObject()->SetActive(true); });
    if (_group != nullptr) {
        sequence.Append(::UI::Tweens::Fade(*_group, 0.0f, fadeDuration).SetId(windowId()));
    }
    if (_doReverseAtHide && _consistentScaleAppearanceAnimation != nullptr) {
        _consistentScaleAppearanceAnimation->Do(sequence, true);
    }
    sequence.OnComplete([this] {
        // Listeners are told before Destroy is called, while the window can still be used.
        onHideComplete().Dispatch(this);
        Destroy(0.0f);
    });
}

} // namespace OrvelCore::Game::UI
