#pragma once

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
class WindowContainer : public UIContainer {};

// The parents of pop-ups, one per layer.
class PopUpContainer : public UIContainer {
protected:
    PopUpContainer() = default;
};
// World-anchored pop-ups drawn below the menus.
class PopUpContainerUnderMenu : public PopUpContainer {};
// Currency flights and pop-ups above the menus.
class PopUpContainerOverMenu : public PopUpContainer {};
// Pop-ups above windows.
class PopUpContainerOverWindow : public PopUpContainer {};

// Marks the parent of simulated ad windows.
class FakeAdsWindowContainer : public UIContainer {};

} // namespace OrvelCore::Game::UI
