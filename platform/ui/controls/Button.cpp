/*
 * Passes left clicks on an active, interactable button to its listeners and drops others.
 */
#include "platform/ui/controls/Button.h"

namespace UI {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    onClick.Invoke();
}

} // namespace UI
