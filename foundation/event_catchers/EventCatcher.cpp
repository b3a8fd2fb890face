/*
 * Filters pointer events while blocked, keeps a list of the pointers pressed on this object, and
 * passes the events on through its signals. A press adds a copy of the event data, a drag
 * refreshes it and a release removes it. Lookups start from that list but prefer the event
 * system's current record.
 */
#include "foundation/event_catchers/EventCatcher.h"

#include <algorithm>

#include "platform/engine/app/Screen.h"
#include "platform/engine/core/World.h"
#include "platform/ui/events/EventSystem.h"

namespace OrvelCore::Game::Tools::EventCatcherService {

void EventCatcher::OnPointerDown(UI::PointerEventData& eventData) {
    if (blocked()) {
        return;
    }
    UI::EventTrigger::OnPointerDown(eventData);
    auto listed = std::find_if(_pointers.begin(), _pointers.end(), [&](const UI::PointerEventData& p) {
        return p.pointerId == eventData.pointerId;
    });
    // Replacing an entry with the same id keeps each pointer listed at most once. The list is
    // updated before the dispatch, so onDown handlers already find the pointer.
    if (listed == _pointers.end()) {
        _pointers.push_back(eventData);
    } else {
        *listed = eventData;
    }
    onDown.Dispatch(eventData);
}

void EventCatcher::OnPointerUp(UI::PointerEventData& eventData) {
    auto listed = std::find_if(_pointers.begin(), _pointers.end(), [&](const UI::PointerEventData& p) {
        return p.pointerId == eventData.pointerId;
    });
    // A release still goes through during a block if its press was listed; otherwise the pointer
    // would stay listed and listeners would miss the end of the press.
    if (blocked() && listed == _pointers.end()) {
        return;
    }
    UI::EventTrigger::OnPointerUp(eventData);
    if (listed != _pointers.end()) {
        _pointers.erase(listed);
    }
    onUp.Dispatch(eventData);
}

void EventCatcher::OnDrag(UI::PointerEventData& eventData) {
    if (blocked()) {
        return;
    }
    UI::EventTrigger::OnDrag(eventData);
    // A drag of an unlisted pointer adds no entry, yet is still dispatched.
    for (UI::PointerEventData& listed : _pointers) {
        if (listed.pointerId == eventData.pointerId) {
            listed = eventData;
        }
    }
    onDrag.Dispatch(eventData);
}

const UI::PointerEventData* EventCatcher::Live(const UI::PointerEventData& listed) const {
    // Looks, without making the world an event system when it has none.
    const Engine::World* world = Engine::World::currentOrNull();
    const UI::EventSystem* events = world != nullptr ? world->FindService<UI::EventSystem>() : nullptr;
    if (const UI::PointerEventData* live =
            events != nullptr ? events->GetPointer(listed.pointerId) : nullptr) {
        return live;
    }
    // The fallback points into the list, so it must not be kept across a later press or release.
    return &listed;
}

const UI::PointerEventData* EventCatcher::GetPointer(int index) const {
    // Indexes shift on release: with pointers 3 and 7 listed, releasing 3 moves 7 to index 0. Use
    // FindPointer to follow one pointer.
    if (index < 0 || index >= pointerCount()) {
        return nullptr;
    }
    return Live(_pointers[static_cast<std::size_t>(index)]);
}

const UI::PointerEventData* EventCatcher::FindPointer(int pointerId) const {
    for (const UI::PointerEventData& listed : _pointers) {
        if (listed.pointerId == pointerId) {
            return Live(listed);
        }
    }
    return nullptr;
}

UI::RectTransform* EventCatcher::rectTransform() {
    if (!_rectTransform) {
        _rectTransform = GetComponent<UI::RectTransform>();
    }
    return _rectTransform.get();
}

UI::Canvas* EventCatcher::canvas() {
    if (!_canvas) {
        _canvas = UI::Canvas::NearestCanvas(*sceneObject());
    }
    return _canvas.get();
}

float EventCatcher::width() {
    UI::RectTransform* rect = rectTransform();
    return rect != nullptr ? rect->width() : 0.0f;
}

float EventCatcher::height() {
    UI::RectTransform* rect = rectTransform();
    return rect != nullptr ? rect->height() : 0.0f;
}

float EventCatcher::ratio() {
    const int screenWidth = Engine::Screen::width();
    // A width of 540 on a 1080-wide screen gives 0.5. The check avoids dividing by a zero screen
    // width.
    return screenWidth > 0 ? width() / static_cast<float>(screenWidth) : 0.0f;
}

} // namespace OrvelCore::Game::Tools::EventCatcherService
