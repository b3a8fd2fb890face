#pragma once

#include "framework/ui/windows/UIWindow.h"
#include "platform/engine/core/Ref.h"

namespace UI {
class CanvasGroup;
} // namespace UI

namespace OrvelCore::Game::UI {

// A full-screen window that covers everything for a while. It fades its alpha group in over 0.25 s
// and out over 0.15 s on unscaled time, so it plays while the game is paused, and destroys itself once
// hidden. There is no shown state: a Show or a Hide always runs.
class OverlayScreen : public UIWindow {
public:
    static constexpr float showDuration = 0.25f;
    static constexpr float hideDuration = 0.15f;

    // The alpha group on the screen object, fetched (or added) on first use.
    ::UI::CanvasGroup* group();

    using UIWindow::Hide;
    using UIWindow::Show;
    void Show(float delay) final;
    // The end step (deactivate, hide complete, destroy) runs once: when the fade completes, or when
    // the fade is killed before it completes while the screen still exists.
    void Hide(float delay) final;

protected:
    // Alpha 0, inactive.
    void Init() override;

private:
    Engine::Ref<::UI::CanvasGroup> _groupCached;
};

} // namespace OrvelCore::Game::UI
