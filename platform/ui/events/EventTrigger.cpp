/*
 * Fans the pointer events of one object out to listeners by kind. The six handler methods all lead
 * to Run, which calls the matching authored entries in their order and then the listeners held in
 * the slot of that kind.
 */
#include "platform/ui/events/EventTrigger.h"

#include "platform/engine/core/Ref.h"

namespace UI {

ListenerHandle EventTrigger::AddListener(EventTriggerType type,
                                         std::function<void(PointerEventData&)> listener) {
    // The enum value is the slot, so the values must stay within 0..5 or the array must grow with
    // them.
    return _events[static_cast<int>(type)].AddListener(std::move(listener));
}

void EventTrigger::RemoveListener(EventTriggerType type, ListenerHandle handle) {
    _events[static_cast<int>(type)].RemoveListener(handle);
}

void EventTrigger::Run(EventTriggerType type, PointerEventData& eventData) {
    // Tells after the entries have run whether this trigger still exists.
    const Engine::Ref<EventTrigger> self(this);
    if (!triggers.empty()) {
        // A call may change the entries or destroy the trigger: the entries as they were are run.
        const std::vector<Entry> entries = triggers;
        for (const Entry& entry : entries) {
            if (entry.eventID == type) {
                entry.callback.Invoke(eventData);
            }
        }
    }
    // _events belongs to the trigger, so it may be touched only if no entry destroyed it.
    if (self) {
        _events[static_cast<int>(type)].Invoke(eventData);
    }
}

void EventTrigger::OnPointerDown(PointerEventData& eventData) {
    Run(EventTriggerType::PointerDown, eventData);
}
void EventTrigger::OnPointerUp(PointerEventData& eventData) {
    Run(EventTriggerType::PointerUp, eventData);
}
void EventTrigger::OnPointerClick(PointerEventData& eventData) {
    Run(EventTriggerType::PointerClick, eventData);
}
void EventTrigger::OnBeginDrag(PointerEventData& eventData) {
    Run(EventTriggerType::BeginDrag, eventData);
}
void EventTrigger::OnDrag(PointerEventData& eventData) {
    Run(EventTriggerType::Drag, eventData);
}
void EventTrigger::OnEndDrag(PointerEventData& eventData) {
    Run(EventTriggerType::EndDrag, eventData);
}

} // namespace UI
