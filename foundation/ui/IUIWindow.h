#pragma once

#include "foundation/signals/TheSignal.h"

namespace OrvelCore::Game::UI {

// A window: its five lifecycle signals (each carrying the window) and showing and hiding, at once or
// after a delay.
class IUIWindow {
public:
    virtual ~IUIWindow() = default;
    virtual OrvelSignals::TheSignal<IUIWindow*>& onCreate() = 0;
    virtual OrvelSignals::TheSignal<IUIWindow*>& onShowStart() = 0;
    virtual OrvelSignals::TheSignal<IUIWindow*>& onShowComplete() = 0;
    virtual OrvelSignals::TheSignal<IUIWindow*>& onHideStart() = 0;
    virtual OrvelSignals::TheSignal<IUIWindow*>& onHideComplete() = 0;
    virtual void Show() = 0;
    virtual void Show(float delay) = 0;
    virtual void Hide() = 0;
    virtual void Hide(float delay) = 0;
};

// Marks the window shown when a level starts (a window is also an IUIWindow).
class ILevelStartWindow {
public:
    virtual ~ILevelStartWindow() = default;
};

// Marks the windows shown when a level ends.
class ILevelEndWindow {
public:
    virtual ~ILevelEndWindow() = default;
};

// Marks the injected scene views.
class IView {
public:
    virtual ~IView() = default;
};

} // namespace OrvelCore::Game::UI
