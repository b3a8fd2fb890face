#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/layout/LayoutInterfaces.h"

namespace UI {
class LayoutElement;
class RectTransform;
} // namespace UI

namespace OrvelCore::Game::UI {

// Sizes a scroll area to its content up to a maximum: on each layout pass its layout element's
// preferred height becomes the sum of the content's children heights and the spacing before each,
// capped at maxHeight.
class AdjustLayoutPreferredHeight : public Engine::Behaviour, public ::UI::ILayoutController {
public:
    static void Describe(Engine::ClassInfo<AdjustLayoutPreferredHeight, Engine::Behaviour>& c) {
        c.Name("AdjustLayoutPreferredHeight")
            .Field("content", &AdjustLayoutPreferredHeight::content)
            .Field("maxHeight", &AdjustLayoutPreferredHeight::maxHeight);
    }

    Engine::Ref<::UI::RectTransform> content;
    float maxHeight = 0.0f;

    // Marks the own rect for a layout rebuild, a frame later while a rebuild is under way.
    void SetDirty();
    void Recompute();

    void SetLayoutHorizontal() override { Recompute(); }
    void SetLayoutVertical() override { Recompute(); }

protected:
    void OnEnable() override { SetDirty(); }

private:
    ::UI::RectTransform* rectTransform();
    ::UI::LayoutElement* layoutElement();

    Engine::Ref<::UI::RectTransform> _rectTransform;
    Engine::Ref<::UI::LayoutElement> _layoutElement;
};

} // namespace OrvelCore::Game::UI
