#pragma once

#include <vector>

#include "foundation/signals/ASignal.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/rect/RectTransform.h"

namespace OrvelCore::Game::Tools::EventCatcherService {

// The scene's full-screen, invisible touch catcher: it hears pointer down, up and drag from the UI
// event system, keeps the pointers down on it and announces each event on its signals, unless some
// owner holds a blocker on it. The trigger entries authored on it still run.
//
// While blocked, downs and drags are swallowed whole. A release is swallowed too, except for a
// pointer listed before the block: it is still taken off the list and announced by onUp, so that
// nobody keeps steering with a finger that has gone.
//
// The signals pass the event system's record of the pointer; it is valid during the call only, so
// listeners that follow a pointer keep its id and look it up again (FindPointer).
class EventCatcher : public ::UI::EventTrigger {
public:
    static void Describe(Engine::ClassInfo<EventCatcher, ::UI::EventTrigger>& c) { c.Name("EventCatcher"); }

    class EventSignal : public OrvelSignals::ASignal<::UI::PointerEventData> {
    public:
        EventSignal() = default;
    };

    EventSignal onDown;
    EventSignal onUp;
    EventSignal onDrag;
    // Owners silencing the catcher; each adds and removes itself (duplicates are kept as added).
    std::vector<const void*> blockers;

    void OnPointerDown(::UI::PointerEventData& eventData) override;
    void OnPointerUp(::UI::PointerEventData& eventData) override;
    void OnDrag(::UI::PointerEventData& eventData) override;

    // The pointers down on the catcher, in the order they went down.
    int pointerCount() const { return static_cast<int>(_pointers.size()); }
    // The pointer at that place of the list, or null when fewer are down; valid until the next
    // pointer event.
    const ::UI::PointerEventData* GetPointer(int index) const;
    // The pointer with that id while it is listed, else null; valid until the next pointer event.
    const ::UI::PointerEventData* FindPointer(int pointerId) const;

    // Looked up on first use.
    ::UI::RectTransform* rectTransform();
    // The nearest canvas above the catcher, looked up on first use.
    ::UI::Canvas* canvas();
    // The catcher's size in canvas units.
    float width();
    float height();
    // width over the screen width in pixels.
    float ratio();

private:
    bool blocked() const { return !blockers.empty(); }
    // The event system's live record of a listed pointer, else the copy taken at its last event.
    const ::UI::PointerEventData* Live(const ::UI::PointerEventData& listed) const;

    std::vector<::UI::PointerEventData> _pointers;
    Engine::Ref<::UI::RectTransform> _rectTransform;
    Engine::Ref<::UI::Canvas> _canvas;
};

} // namespace OrvelCore::Game::Tools::EventCatcherService
