#pragma once

#include "framework/ui/views/CoreView.h"
#include "platform/engine/core/Ref.h"

namespace UI {
class RectTransform;
} // namespace UI

namespace OrvelCore::Game::UI {

// Base of the UI views: the view's own UI rectangle and its parent's, both fetched on first use, and
// showing and hiding by activating and deactivating the object.
class CoreUIView : public CoreView {
public:
    // nullptr when the object (or its parent) has none.
    ::UI::RectTransform* rectTransform();
    ::UI::RectTransform* rectTransformParent();

    virtual void Show();
    virtual void Hide();

private:
    Engine::Ref<::UI::RectTransform> _rectTransform;
    Engine::Ref<::UI::RectTransform> _rectTransformParent;
};

} // namespace OrvelCore::Game::UI
