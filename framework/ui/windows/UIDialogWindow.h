#pragma once

#include "foundation/signals/TheSignal.h"
#include "foundation/ui/UiSfxPlayers.h"
#include "framework/ui/windows/UIWindow.h"
#include "platform/di/Container.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/tween/Handle.h"

namespace UI {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace UI

namespace OrvelCore::Game::UI {

// A modal dialog: an overlay image behind a panel that scales in and out, on unscaled time when
// ignoreTimeScale is set. Every Show and Hide first kills the dialog's running animation; it keeps no
// shown state, so a second Show restarts the show. Destroys itself once hidden.
class UIDialogWindow : public UIWindow {
public:
    bool _hideOnCloseClick = false;
    bool _ignoreTimeScale = false;
    Engine::Ref<::UI::Image> _overlay;
    Engine::Ref<::UI::CanvasGroup> _dialog;
    Engine::Ref<::UI::Button> _btnClose;
    Engine::Ref<::UI::Text> _txtCaption;
    OrvelSignals::TheSignal<> onCloseClick;
    IButtonUiClickSfxPlayer* buttonUiClickSfxPlayer = nullptr;

    static constexpr float overlayShowDuration = 0.4f;
    static constexpr float panelShowDuration = 0.5f;
    static constexpr float overlayHideDuration = 0.2f;
    static constexpr float panelScaleHideDuration = 0.35f;
    static constexpr float panelFadeHideDuration = 0.25f;

    bool ignoreTimeScale() const { return _ignoreTimeScale; }
    void SetIgnoreTimeScale(bool value) { _ignoreTimeScale = value; }
    ::UI::CanvasGroup* dialog() const { return _dialog.get(); }
    ::UI::Button* btnClose() const { return _btnClose.get(); }
    ::UI::Text* txtCaption() const { return _txtCaption.get(); }
    ::UI::CanvasGroup* overlayCanvasGroup() const { return _overlayCanvasGroup.get(); }

    // Dispatches onCloseClick, then plays the click sound when a player is bound.
    void Close();

    using UIWindow::Hide;
    using UIWindow::Show;
    void Show(float delay) final;
    void Hide(float delay) final;

    static void Describe(Engine::ClassInfo<UIDialogWindow, UIWindow>& c);

protected:
    // The overlay's alpha group (added when missing) at alpha 0, the panel at scale 0; the close
    // button's click closes, and hides too when hideOnCloseClick is set.
    void Init() override;
    // Called while the show sequence is built: content tweens added to it are part of the show.
    virtual void ShowContent(Tween::Sequence sequence);

private:
    Engine::Ref<::UI::CanvasGroup> _overlayCanvasGroup;
};

} // namespace OrvelCore::Game::UI
