/*
 * Connects a button press to folding or unfolding the stack, and the stack's state to whether its
 * cards block raycasts. A press only asks the layout to change; the cards follow through onChange,
 * so changes made by layout passes or the automatic fold reach them the same way. Without a layout
 * on the object nothing is wired.
 */
#include "framework/ui/layouts/PivotStackLayoutControl.h"

#include "framework/ui/layouts/PivotStackLayout.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"

namespace OrvelCore::Game::UI {

::UI::Button* PivotStackLayoutControl::btn() {
    if (_btn == nullptr) {
        _btn = GetComponent<::UI::Button>();
    }
    return _btn.get();
}

PivotStackLayout* PivotStackLayoutControl::layout() {
    if (_layout == nullptr) {
        _layout = GetComponent<PivotStackLayout>();
    }
    return _layout.get();
}

void PivotStackLayoutControl::Start() {
    PivotStackLayout* stack = layout();
    if (stack == nullptr) {
        return;
    }
    // Applies the present state directly, since the layout may have dispatched before this
    // subscription existed.
    Validate(stack->unfold || stack->isAnimationsDisabled());
    _onChange = stack->onChange.On([this](bool unfold) { Validate(unfold); });
    if (::UI::Button* button = btn()) {
        button->onClick.AddListener([this] { OnClick(); });
    }
}

void PivotStackLayoutControl::OnDestroy() {
    if (_onChange != nullptr) {
        // Reads the stored reference rather than calling layout(), so no component lookup happens
        // during destruction.
        if (PivotStackLayout* stack = _layout.get()) {
            stack->onChange.Off(_onChange);
        }
        _onChange = nullptr;
    }
}

void PivotStackLayoutControl::OnClick() {
    PivotStackLayout* stack = layout();
    if (stack == nullptr) {
        return;
    }
    // With animations disabled both calls return at once, so a press leaves such a stack as it is.
    if (stack->unfold) {
        stack->Fold(stack->foldDuration);
    } else {
        stack->Unfold(stack->unfoldDuration);
    }
}

void PivotStackLayoutControl::Validate(bool unfold) {
    PivotStackLayout* stack = layout();
    if (stack == nullptr) {
        return;
    }
    Engine::Transform& own = *stack->transform();
    for (std::size_t i = 0; i < own.childCount(); ++i) {
        // Only direct children are visited, and those without a canvas group are left alone.
        if (auto* group = own.GetChild(i)->sceneObject()->GetComponent<::UI::CanvasGroup>()) {
            group->blocksRaycasts = unfold;
        }
    }
}

} // namespace OrvelCore::Game::UI
