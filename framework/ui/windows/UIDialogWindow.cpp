/*
 * Takes a dialog from hidden to shown to destroyed. Init puts the overlay and the panel in their
 * hidden state and wires the close button; Show and Hide then each build one tween sequence from
 * the parts that are set, so a dialog without an overlay or a panel skips those steps. Init has to
 * run first, since both read the canvas group it stores. Each tween built here carries windowId(),
 * which is how one call stops what the other left running.
 */
#include "framework/ui/windows/UIDialogWindow.h"

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "platform/ui/tweens/UiTweens.h"

namespace OrvelCore::Game::UI {

void UIDialogWindow::Describe(Engine::ClassInfo<UIDialogWindow, UIWindow>& c) {
    c.Name("UIDialogWindow");
    using Self = UIDialogWindow;
    c.Field("_hideOnCloseClick", &Self::_hideOnCloseClick)
        .Field("_ignoreTimeScale", &Self::_ignoreTimeScale)
        .Field("_overlay", &Self::_overlay)
        .Field("_dialog", &Self::_dialog)
        .Field("_btnClose", &Self::_btnClose)
        .Field("_txtCaption", &Self::_txtCaption);
    c.InjectOptional("buttonUiClickSfxPlayer", &UIDialogWindow::buttonUiClickSfxPlayer);
}

void UIDialogWindow::Init() {
    if (_overlay != nullptr) {
        _overlayCanvasGroup = _overlay->sceneObject()->GetOrAddComponent<::UI::CanvasGroup>();
        _overlayCanvasGroup->alpha = 0.0f;
    }
    if (_dialog != nullptr) {
        _dialog->transform()->SetLocalScale(Engine::Vector3(0.0f));
    }
    if (_btnClose != nullptr) {
        _btnClose->onClick.AddListener([this] { Close(); });
        if (_hideOnCloseClick) {
            // Subscribed to the signal and not to the button, so a Close() called from code hides
            // the dialog as well. UIWindow::Hide() passes on to the virtual Hide(0.0f), which is
            // the one below.
            onCloseClick.On([this] { UIWindow::Hide(); });
        }
    }
}

void UIDialogWindow::Close() {
    onCloseClick.Dispatch();
    if (buttonUiClickSfxPlayer != nullptr) {
        buttonUiClickSfxPlayer->Play();
    }
}

void UIDialogWindow::ShowContent(Tween::Sequence) {}

void UIDialogWindow::Show(float delay) {
    Tween::Runner::of(*this).Kill(windowId());
    // Goes out at once, even with a delay; the object is made active only when the delay has run.
    onShowStart().Dispatch(this);
    Tween::Sequence sequence = Tween::Runner::of(*this).NewSequence();
    sequence.SetId(windowId()).SetUpdate(_ignoreTimeScale).SetLink(*this);
    sequence.AppendInterval(delay);
    sequence.AppendCallback([this] { sceneObject()->SetActive(true); });
    if (_overlayCanvasGroup != nullptr) {
        sequence.Append(::UI::Tweens::Fade(*_overlayCanvasGroup, 1.0f, overlayShowDuration)
                            .SetEase(Tween::Ease::Linear)
                            .SetId(windowId())
                            .SetUpdate(_ignoreTimeScale));
    }
    if (_dialog != nullptr) {
        // Joined, so the panel scales alongside the overlay fade: with both set and a delay of 1,
        // the fade ends at 1.4 s and the panel at 1.5 s.
        sequence.Join(Tween::ScaleLocal(*_dialog->transform(), 1.0f, panelShowDuration)
                          .SetEase(Tween::Ease::OutBack)
                          .SetId(windowId())
                          .SetUpdate(_ignoreTimeScale));
    }
    // Subclass tweens go into the same sequence, so onShowComplete waits for them too.
    ShowContent(sequence);
    sequence.OnComplete([this] { onShowComplete().Dispatch(this); });
}

void UIDialogWindow::Hide(float delay) {
    Tween::Runner::of(*this).Kill(windowId());
    onHideStart().Dispatch(this);
    Tween::Sequence sequence = Tween::Runner::of(*this).NewSequence();
    sequence.SetId(windowId()).SetUpdate(_ignoreTimeScale).SetLink(*this);
    sequence.AppendInterval(delay);
    if (_overlayCanvasGroup != nullptr) {
        sequence.Append(::UI::Tweens::Fade(*_overlayCanvasGroup, 0.0f, overlayHideDuration)
                            .SetId(windowId())
                            .SetUpdate(_ignoreTimeScale));
    }
    if (_dialog != nullptr) {
        sequence.Join(Tween::ScaleLocal(*_dialog->transform(), 0.0f, panelScaleHideDuration)
                          .SetEase(Tween::Ease::InBack)
                          .SetId(windowId())
                          .SetUpdate(_ignoreTimeScale));
        sequence.Join(::UI::Tweens::Fade(*_dialog, 0.0f, panelFadeHideDuration)
                          .SetEase(Tween::Ease::InQuad)
                          .SetId(windowId())
                          .SetUpdate(_ignoreTimeScale));
    }
    // Listeners are told before Destroy, so they still receive a live window. With all parts set
    // and no delay this comes after 0.35 s, the longest of the three hide tweens.
    sequence.OnComplete([this] {
        onHideComplete().Dispatch(this);
        Destroy(0.0f);
    });
}

} // namespace OrvelCore::Game::UI
