#pragma once

#include "framework/ui/windows/UIWindow.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelCore::Game::UI {

// A persistent window placed in the scene and shown and hidden repeatedly; whether it starts visible
// is read by the subclasses' Init.
class UIMenuWindow : public UIWindow {
public:
    bool _activeAtStart = false;

    static void Describe(Engine::ClassInfo<UIMenuWindow, UIWindow>& c) {
        c.Field("_activeAtStart", &UIMenuWindow::_activeAtStart);
    }
};

} // namespace OrvelCore::Game::UI
