#pragma once

#include "framework/ui/windows/UIWindow.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/tween/Handle.h"

namespace UI {
class CanvasGroup;
} // namespace UI

namespace OrvelCore::Game::UI {

class ConsistentScaleAppearanceAnimation;

// A window that fades its whole alpha group in and out on scaled time and destroys itself once
// hidden. Show while shown and Hide while hidden do nothing; a running show is not stopped by Hide.
class GlassUIWindow : public UIWindow {
public:
    Engine::Ref<::UI::CanvasGroup> _group;
    Engine::Ref<ConsistentScaleAppearanceAnimation> _consistentScaleAppearanceAnimation;
    bool _doReverseAtHide = false;

    static constexpr float fadeDuration = 0.5f;

    using UIWindow::Hide;
    using UIWindow::Show;
    void Show(float delay) override;
    void Hide(float delay) override;

    static void Describe(Engine::ClassInfo<GlassUIWindow, UIWindow>& c);

protected:
    // Group alpha 0, the appearance animation's items at scale 0.
    void Init() override;
    // Runs when the show fades in; empty here.
    virtual void PlayShowSFX() {}
    // Runs as a callback once the show sequence reaches it: the sequence is already playing, so
    // content animations run as tweens of their own.
    virtual void ShowContent(Tween::Sequence sequence) = 0;
};

} // namespace OrvelCore::Game::UI
