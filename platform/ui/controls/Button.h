#pragma once

#include "platform/ui/controls/Selectable.h"
#include "platform/ui/events/UiEvent.h"

namespace UI {

// A control that calls its click listeners when clicked while interactable.
class Button final : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace UI
