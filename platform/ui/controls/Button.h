#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/events/UiEvent.h"

namespace UI {

// A control that calls its click listeners when clicked while interactable.
class Button final : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Engine::ClassInfo<Button, Selectable>& c) { c.Name("Button"); }
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace UI
