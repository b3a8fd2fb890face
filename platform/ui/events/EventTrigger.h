#pragma once

#include "platform/engine/assets/FieldTable.h"
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/ui/events/EventHandlers.h"
#include "platform/ui/events/UiEvent.h"

namespace UI {

enum class EventTriggerType {
    PointerDown = 0,
    PointerUp = 1,
    PointerClick = 2,
    BeginDrag = 3,
    Drag = 4,
    EndDrag = 5
};

// A call an authored file adds to an event trigger: the event and the name of the call.
struct AuthoredTriggerCall {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    std::string call;

    static void DescribeFields(Engine::FieldTable<AuthoredTriggerCall>& table);
};

// The calls as a file lists them, with the file, for errors.
struct AuthoredTriggerCalls {
    std::vector<AuthoredTriggerCall> calls;
    std::string file;
};

// Passes the pointer events of its object to listeners per event kind: code listeners, and calls
// authored by name (looked up among the event system's named calls when added).
class EventTrigger : public Engine::Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    static void DescribeFields(Engine::FieldTable<EventTrigger>& table);

    ListenerHandle AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener);
    void RemoveListener(EventTriggerType type, ListenerHandle handle);
    // An authored call: an unknown name is an error naming the file, the object and the name, and
    // adds nothing. Returns whether it was added.
    bool AddAuthoredCall(EventTriggerType type, const std::string& callName, const std::string& file);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    // Adds the authored calls.
    void Awake() override;

private:
    void Run(EventTriggerType type, PointerEventData& eventData);

    UiEvent<PointerEventData&> _events[6];
    AuthoredTriggerCalls _authoredCalls;
};

} // namespace UI
