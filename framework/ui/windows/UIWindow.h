#pragma once

#include "foundation/signals/TheSignal.h"
#include "foundation/ui/IUIWindow.h"
#include "framework/ui/views/CoreUIView.h"
#include "platform/tween/Id.h"

namespace OrvelCore::Game::UI {

// Every window, dialog, menu and overlay screen. Its five signals carry the window and are repeated on
// the injecting context's hub (the IUIWindowSignals group) from Construct on: the forwarding is
// subscribed first, so the hub hears each signal after the listeners the window had before and
// before any added later. Every tween of a window is keyed by windowId() and linked to its object.
class UIWindow : public CoreUIView, public IUIWindow {
public:
    OrvelSignals::TheSignal<IUIWindow*>& onCreate() override { return _onCreate; }
    OrvelSignals::TheSignal<IUIWindow*>& onShowStart() override { return _onShowStart; }
    OrvelSignals::TheSignal<IUIWindow*>& onShowComplete() override { return _onShowComplete; }
    OrvelSignals::TheSignal<IUIWindow*>& onHideStart() override { return _onHideStart; }
    OrvelSignals::TheSignal<IUIWindow*>& onHideComplete() override { return _onHideComplete; }

    bool shown() const { return _shown; }

    // Forwards the signals to the hub, runs Init, then dispatches onCreate. Overrides call it first.
    void Construct() override;

    void Show() override { Show(0.0f); }
    void Hide() override { Hide(0.0f); }
    void Show(float delay) override = 0;
    void Hide(float delay) override = 0;

    // The key of the window's tweens.
    Tween::Id windowId() const { return Tween::Id(static_cast<const Engine::Object*>(this)); }

protected:
    // Puts the window in its hidden start state.
    virtual void Init() = 0;

    bool _shown = false;

private:
    OrvelSignals::TheSignal<IUIWindow*> _onCreate;
    OrvelSignals::TheSignal<IUIWindow*> _onShowStart;
    OrvelSignals::TheSignal<IUIWindow*> _onShowComplete;
    OrvelSignals::TheSignal<IUIWindow*> _onHideStart;
    OrvelSignals::TheSignal<IUIWindow*> _onHideComplete;
};

} // namespace OrvelCore::Game::UI
