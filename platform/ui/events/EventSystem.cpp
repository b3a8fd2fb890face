/*
 * Turns pointer states into events for scene objects, once per Input phase. SetPointer,
 * RemovePointer and CancelPointer only record what is wanted; Process later compares that with the
 * live PointerEventData, ray casts, and sends the press, drag and release that follow from the
 * difference. The press, drag and release steps share that record, which remembers the pressed and
 * the dragged object between frames. A pointer that is leaving is erased only after its last
 * processing, so its release still goes out.
 */
#include "platform/ui/events/EventSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/engine/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Touch.h"
#include "platform/ui/events/BaseRaycaster.h"
#include "platform/ui/events/EventHandlers.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/rect/RectTransform.h"

namespace UI {

using Engine::SceneObject;
using Engine::Vector2;

EventSystem::EventSystem(Engine::World& world)
    : _world(world) {
    // Touches are read first, so they are acted on in the same frame. The hook captures this, so
    // the object must stay at its address while the hook lives.
    _inputHook = world.AddHook(Engine::FramePhase::Input, [this] {
        ReadInput();
        Process();
    });
}

EventSystem::~EventSystem() = default;

EventSystem& EventSystem::current() {
    return Engine::World::current().Service<EventSystem>();
}

// ---- input ----

void EventSystem::ReadInput() {
    // The frame's input state is made before this runs; without one (no window, no queued input)
    // the pointers are what code set.
    const Input::InputSystem* input = _world.FindService<Input::InputSystem>();
    if (input == nullptr) {
        return;
    }
    for (const Input::Touch& touch : input->touches()) {
        const int id = touch.fingerId;
        switch (touch.phase) {
        case Input::TouchPhase::Began:
        case Input::TouchPhase::Moved:
        case Input::TouchPhase::Stationary:
            SetPointer(id, touch.position, true);
            break;
        case Input::TouchPhase::Ended:
            // The order matters: SetPointer clears the removing flag, so calling it second would
            // keep the pointer alive.
            SetPointer(id, touch.position, false);
            RemovePointer(id);
            break;
        case Input::TouchPhase::Canceled:
            CancelPointer(id);
            break;
        }
    }
}

void EventSystem::SetPointer(int pointerId, const Vector2& position, bool pressed) {
    auto [entry, made] = _pointers.try_emplace(pointerId);
    Pointer& pointer = entry->second;
    // A new pointer gets its position at once, so GetPointer has a real place to show before the
    // first Input phase.
    if (made) {
        pointer.data.pointerId = pointerId;
        pointer.data.position = position;
    }
    // Only the target moves here; data.position follows in ProcessPointer, which needs the old
    // place for the delta. Setting a pointer again before it has left also takes back its removal.
    pointer.target = position;
    pointer.wantPressed = pressed;
    pointer.removing = false;
    pointer.canceled = false;
}

void EventSystem::RemovePointer(int pointerId) {
    if (auto found = _pointers.find(pointerId); found != _pointers.end()) {
        // Only flagged here: erasing now would lose the release of a pointer that is still
        // pressed.
        found->second.removing = true;
        found->second.wantPressed = false;
    }
}

void EventSystem::CancelPointer(int pointerId) {
    if (auto found = _pointers.find(pointerId); found != _pointers.end()) {
        found->second.removing = true;
        found->second.canceled = true;
        found->second.wantPressed = false;
    }
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    auto found = _pointers.find(pointerId);
    return found != _pointers.end() ? &found->second.data : nullptr;
}

std::vector<int> EventSystem::pointerIds() const {
    std::vector<int> ids;
    for (const auto& [id, pointer] : _pointers) {
        ids.push_back(id);
    }
    return ids;
}

void EventSystem::Register(BaseRaycaster& raycaster) {
    // Registering twice is harmless; a second entry would report every hit twice.
    for (const auto& known : _raycasters) {
        if (known.get() == &raycaster) {
            return;
        }
    }
    _raycasters.emplace_back(&raycaster);
}

void EventSystem::Unregister(BaseRaycaster& raycaster) {
    // Clears out entries whose raycaster has been destroyed as well.
    std::erase_if(_raycasters, [&](const Engine::Ref<BaseRaycaster>& known) {
        return !known || known.get() == &raycaster;
    });
}

// ---- ray casts ----

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    // Works on a copy, so a raycaster that registers or unregisters during the loop does not
    // disturb it.
    std::vector<Engine::Ref<BaseRaycaster>> raycasters = _raycasters;
    std::stable_sort(raycasters.begin(), raycasters.end(), [](const auto& a, const auto& b) {
        return a && b && a->sortOrderPriority() > b->sortOrderPriority();
    });
    for (const auto& raycaster : raycasters) {
        if (BaseRaycaster* alive = raycaster.get(); alive != nullptr && alive->isActiveAndEnabled()) {
            alive->Raycast(eventData, results);
        }
    }
    // Priority decides first, then sorting order, then depth, and only then the nearer distance.
    // An overlay hit of priority 1 thus beats any hit of priority 0, whatever their distances.
    // Full ties keep the raycasters' order.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortOrderPriority != b.sortOrderPriority) {
            return a.sortOrderPriority > b.sortOrderPriority;
        }
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder > b.sortingOrder;
        }
        if (a.depth != b.depth) {
            return a.depth > b.depth;
        }
        return a.distance < b.distance;
    });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = GetPointer(pointerId);
    if (data == nullptr) {
        return false;
    }
    // Uses the hit stored by the last processing and casts nothing. Objects without a
    // RectTransform do not count as UI.
    SceneObject* hit = data->pointerCurrentRaycast.gameObject.get();
    return hit != nullptr && hit->GetComponent<RectTransform>() != nullptr;
}

// ---- events ----

void EventSystem::Process() {
    // Walks a snapshot of the ids: handlers may add pointers, and those wait for the next call.
    std::vector<int> ids = pointerIds();
    for (int id : ids) {
        auto found = _pointers.find(id);
        if (found == _pointers.end()) {
            continue;
        }
        ProcessPointer(found->second);
        // Looked up and tested after the handlers ran, since one of them may have set the pointer
        // again and so kept it.
        found = _pointers.find(id);
        if (found != _pointers.end() && found->second.removing) {
            _pointers.erase(found);
        }
    }
}

void EventSystem::ProcessPointer(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    // The first processing has no earlier place to measure from, so its delta is zero.
    data.delta = pointer.seen ? pointer.target - data.position : Vector2(0.0f);
    data.position = pointer.target;
    pointer.seen = true;
    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    SceneObject* hit = data.pointerCurrentRaycast.gameObject.get();

    // Both are decided before any event goes out, so a handler that changes wantPressed takes
    // effect at the next processing.
    const bool pressedNow = pointer.wantPressed && !data.pressed;
    const bool releasedNow = !pointer.wantPressed && data.pressed;
    data.justPressed = pressedNow;
    if (pressedNow) {
        Press(data, hit);
    }
    // Runs before the release and still on its frame, so the last movement reaches the dragged
    // object, and a jump past the threshold begins a drag instead of clicking.
    if (data.pressed) {
        Drag(data);
    }
    if (releasedNow) {
        if (pointer.canceled) {
            data.eligibleForClick = false;
        }
        Release(data, hit);
    }
}

void EventSystem::Press(PointerEventData& data, SceneObject* hit) {
    data.pressed = true;
    data.used = false;
    data.eligibleForClick = true;
    data.delta = Vector2(0.0f);
    data.dragging = false;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.rawPointerPress = hit;
    SceneObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    // When nobody hears the press, the nearest click handler is taken as pressed, so a component
    // that handles only clicks can still be clicked.
    if (press == nullptr) {
        press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    }
    data.pointerPress = press;
    // Found apart from the pressed object: a button inside a scrolling list can take the press
    // while the list takes the drag.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
}

void EventSystem::Drag(PointerEventData& data) {
    SceneObject* dragged = data.pointerDrag.get();
    if (dragged == nullptr) {
        return;
    }
    if (!data.dragging) {
        const Vector2 moved = data.position - data.pressPosition;
        const auto threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares, which saves the root. With a threshold of 10, a move of (6, 7) gives
        // 85 and waits, while (6, 8) gives 100 and starts the drag.
        if (glm::dot(moved, moved) < threshold * threshold) {
            return;
        }
        ExecuteEvents::Execute<IBeginDragHandler>(
            dragged, [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
        // Set after the call, so OnBeginDrag still sees dragging as false.
        data.dragging = true;
        // A drag is no click: the pressed object hears its release now.
        if (SceneObject* press = data.pointerPress.get(); press != nullptr && press != dragged) {
            ExecuteEvents::Execute<IPointerUpHandler>(
                press, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
            // Cleared so that Release does not send this object a second OnPointerUp. When one
            // object is both pressed and dragged, it stays pressed and hears the release at the
            // end, without a click.
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
        data.eligibleForClick = false;
    }
    // pointerDrag is read again because the handlers above may have destroyed the object. A
    // pointer at rest sends no drag events.
    if (data.dragging && data.pointerDrag && data.delta != Vector2(0.0f)) {
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(),
                                             [&](IDragHandler& handler) { handler.OnDrag(data); });
    }
}

void EventSystem::Release(PointerEventData& data, SceneObject* hit) {
    data.pressed = false;
    SceneObject* press = data.pointerPress.get();
    ExecuteEvents::Execute<IPointerUpHandler>(press,
                                              [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // The object that took the press must also be the nearest click handler under the release. A
    // child that handles the press but not the click therefore keeps its parent from being
    // clicked. pointerPress is tested again because OnPointerUp may have destroyed the object.
    if (press != nullptr && data.eligibleForClick && data.pointerPress && press == clickHandler) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    }
    if (data.dragging && data.pointerDrag) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(),
                                                [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    }
    // Reset only now, so the handlers above can still read what was pressed and dragged.
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
}

} // namespace UI
