#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace UI {
class RectTransform;
} // namespace UI

namespace OrvelCore::Game::UI {

// A marker naming a parent of windows or pop-ups in the scene's layout, with its UI rectangle fetched
// on first use.
class UIContainer : public Engine::Behaviour {
public:
    ::UI::RectTransform* rectTransform();

private:
    Engine::Ref<::UI::RectTransform> _rectTransformCached;
};

// The default parent of windows.
class WindowContainer : public UIContainer {
public:
    static void Describe(Engine::ClassInfo<WindowContainer, UIContainer>& c) { c.Name("WindowContainer"); }
};

// The parents of pop-ups, one per layer.
class PopUpContainer : public UIContainer {
protected:
    PopUpContainer() = default;
};
// World-anchored pop-ups drawn below the menus.
class PopUpContainerUnderMenu : public PopUpContainer {
public:
    static void Describe(Engine::ClassInfo<PopUpContainerUnderMenu, PopUpContainer>& c) {
        c.Name("PopUpContainerUnderMenu");
    }
};
// Currency flights and pop-ups above the menus.
class PopUpContainerOverMenu : public PopUpContainer {
public:
    static void Describe(Engine::ClassInfo<PopUpContainerOverMenu, PopUpContainer>& c) {
        c.Name("PopUpContainerOverMenu");
    }
};
// Pop-ups above windows.
class PopUpContainerOverWindow : public PopUpContainer {
public:
    static void Describe(Engine::ClassInfo<PopUpContainerOverWindow, PopUpContainer>& c) {
        c.Name("PopUpContainerOverWindow");
    }
};

// Marks the parent of simulated ad windows.
class FakeAdsWindowContainer : public UIContainer {
public:
    static void Describe(Engine::ClassInfo<FakeAdsWindowContainer, UIContainer>& c) {
        c.Name("FakeAdsWindowContainer");
    }
};

} // namespace OrvelCore::Game::UI
