/*
 * Keeps the rectangle once found; while the object has none, each call searches again and returns
 * null.
 */
#include "framework/ui/containers/Containers.h"

#include "platform/ui/rect/RectTransform.h"

namespace OrvelCore::Game::UI {

::UI::RectTransform* UIContainer::rectTransform() {
    if (_rectTransformCached == nullptr) {
        _rectTransformCached = GetComponent<::UI::RectTransform>();
    }
    return _rectTransformCached.get();
}

} // namespace OrvelCore::Game::UI
