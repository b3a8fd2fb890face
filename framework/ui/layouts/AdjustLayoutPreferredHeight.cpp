/*
 * Keeps a layout element's preferred height equal to its content's height, up to a limit. SetDirty
 * asks for a layout rebuild, and the rebuild's layout callbacks run Recompute, which writes the
 * height.
 */
#include "framework/ui/layouts/AdjustLayoutPreferredHeight.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/rect/RectTransform.h"

namespace OrvelCore::Game::UI {

::UI::RectTransform* AdjustLayoutPreferredHeight::rectTransform() {
    if (_rectTransform == nullptr) {
        _rectTransform = GetComponent<::UI::RectTransform>();
    }
    return _rectTransform.get();
}

::UI::LayoutElement* AdjustLayoutPreferredHeight::layoutElement() {
    if (_layoutElement == nullptr) {
        _layoutElement = GetComponent<::UI::LayoutElement>();
    }
    return _layoutElement.get();
}

void AdjustLayoutPreferredHeight::SetDirty() {
    if (!isActiveAndEnabled() || rectTransform() == nullptr) {
        return;
    }
    if (::UI::LayoutRebuilder::IsRebuildingLayout(*this)) {
        // The object is passed as a parameter because the coroutine keeps its parameters, while a
        // captured this would live in the lambda, which is gone before the next frame.
        StartRoutine([](AdjustLayoutPreferredHeight* self) -> Engine::Routine {
            co_await Engine::NextFrame{};
            if (::UI::RectTransform* rect = self->rectTransform()) {
                ::UI::LayoutRebuilder::MarkLayoutForRebuild(*rect);
            }
        }(this));
        return;
    }
    ::UI::LayoutRebuilder::MarkLayoutForRebuild(*rectTransform());
}

void AdjustLayoutPreferredHeight::Recompute() {
    if (content == nullptr) {
        return;
    }
    const auto* vertical = content->GetComponent<::UI::VerticalLayoutGroup>();
    const float spacing = vertical != nullptr ? vertical->spacing : 0.0f;
    float height = 0.0f;
    const Engine::Transform& parent = *content->transform();
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        const auto* child = parent.GetChild(i)->sceneObject()->GetComponent<::UI::RectTransform>();
        // Each child adds its spacing, the first included: heights 100 and 120 with spacing 10
        // make 110, then 240; a maxHeight of 200 cuts that to 200 and ends the loop. A child
        // without a RectTransform adds spacing alone.
        height += spacing + (child != nullptr ? child->height() : 0.0f);
        if (height >= maxHeight) {
            height = maxHeight;
            break;
        }
    }
    if (::UI::LayoutElement* element = layoutElement()) {
        element->preferredHeightValue = height;
    }
}

} // namespace OrvelCore::Game::UI
