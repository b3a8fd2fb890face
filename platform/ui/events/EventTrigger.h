#pragma once

#include <string>
#include <vector>

#include "platform/engine/assets/AuthoredCalls.h"
#include "platform/engine/assets/ClassInfo.h"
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

// Passes the pointer events of its object to listeners per event kind: its authored entries, then
// the listeners added in code.
class EventTrigger : public Engine::Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    // An authored entry: the calls run when the trigger hears that kind of event, each given the
    // event if it takes it (registered through Engine::AuthoredCalls with a PointerEventData
    // argument).
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Engine::AuthoredAction<PointerEventData> callback;
    };
    // Authored as "triggers": [{"eventID": "PointerClick", "callback": [{"target": {"ref": id},
    // "call": "<name>"}]}]. An unknown event, or a call name the target's class does not have, is an
    // error naming the file, the object and the name, and is left out.
    std::vector<Entry> triggers;

    static void Describe(Engine::ClassInfo<EventTrigger, Engine::Component>& c);

    ListenerHandle AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener);
    void RemoveListener(EventTriggerType type, ListenerHandle handle);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    void Run(EventTriggerType type, PointerEventData& eventData);

    UiEvent<PointerEventData&> _events[6];
};

} // namespace UI

template <>
struct Engine::FieldCodec<std::vector<UI::EventTrigger::Entry>> {
    static bool Read(const Json& json, std::vector<UI::EventTrigger::Entry>& value, ReadContext& context);
    static Json Write(const std::vector<UI::EventTrigger::Entry>& value, WriteContext& context);
};
