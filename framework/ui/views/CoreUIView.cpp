/*
 * Looks up a view's rectangles lazily and shows or hides the view through its scene object.
 */
#include "framework/ui/views/CoreUIView.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/ui/rect/RectTransform.h"

namespace OrvelCore::Game::UI {

::UI::RectTransform* CoreUIView::rectTransform() {
    // Only a found component is kept; after a miss the next call searches again.
    if (_rectTransform == nullptr) {
        _rectTransform = GetComponent<::UI::RectTransform>();
    }
    return _rectTransform.get();
}

::UI::RectTransform* CoreUIView::rectTransformParent() {
    // A root object has no parent, which gives nullptr. Once found, the parent's rectangle is not
    // looked up again.
    if (_rectTransformParent == nullptr) {
        const Engine::SceneObject* parent = sceneObject()->parent();
        _rectTransformParent = parent != nullptr ? parent->GetComponent<::UI::RectTransform>() : nullptr;
    }
    return _rectTransformParent.get();
}

void CoreUIView::Show() {
    sceneObject()->SetActive(true);
}

void CoreUIView::Hide() {
    sceneObject()->SetActive(false);
}

} // namespace OrvelCore::Game::UI
