#include "platform/ui/events/EventTrigger.h"

#include <iterator>

#include "platform/engine/core/Ref.h"
#include "platform/log/Log.h"
#include "platform/ui/events/EventSystem.h"

namespace UI {

ListenerHandle EventTrigger::AddListener(EventTriggerType type,
                                         std::function<void(PointerEventData&)> listener) {
    return _events[static_cast<int>(type)].AddListener(std::move(listener));
}

void EventTrigger::RemoveListener(EventTriggerType type, ListenerHandle handle) {
    _events[static_cast<int>(type)].RemoveListener(handle);
}

bool EventTrigger::AddAuthoredCall(EventTriggerType type, const std::string& callName,
                                   const std::string& file) {
    const EventSystem::NamedCall* call = EventSystem::current().FindCall(callName);
    if (call == nullptr) {
        Log::Error(
            Log::Format("{0}: EventTrigger of '{1}' names the unknown call '{2}'", file, name(), callName));
        return false;
    }
    Engine::Ref<Engine::SceneObject> owner(sceneObject());
    AddListener(type, [owner, run = *call](PointerEventData& eventData) {
        if (Engine::SceneObject* object = owner.get()) {
            run(*object, eventData);
        }
    });
    return true;
}

void EventTrigger::Awake() {
    for (const AuthoredTriggerCall& authored : _authoredCalls.calls) {
        const int index = static_cast<int>(authored.eventID);
        if (index < 0 || index >= static_cast<int>(std::size(_events))) {
            Log::Error(Log::Format("{0}: EventTrigger of '{1}' names the unknown event {2}",
                                   _authoredCalls.file, name(), index));
            continue;
        }
        AddAuthoredCall(authored.eventID, authored.call, _authoredCalls.file);
    }
}

void EventTrigger::Run(EventTriggerType type, PointerEventData& eventData) {
    _events[static_cast<int>(type)].Invoke(eventData);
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
