/*
 * Answers whether the pointer is over an object, in two ways. One relies on the event system's own
 * hover answer, the other casts a fresh UI ray and inspects the hits. Both look for a pressed
 * finger through the same helper, and the overloads without arguments use the current event
 * system.
 */
#include "foundation/tools/UiUtils.h"

#include <vector>

#include "platform/ui/events/EventSystem.h"
#include "platform/ui/rect/RectTransform.h"

namespace OrvelCore::Tools::UiUtils {

namespace {

// The pointer id of the mouse; ids from 0 up are taken as fingers.
constexpr int kMouse = -1;

// The first finger that is down, or nullptr.
const UI::PointerEventData* FirstTouch(const UI::EventSystem& eventSystem) {
    for (int id : eventSystem.pointerIds()) {
        const UI::PointerEventData* pointer = eventSystem.GetPointer(id);
        if (id >= 0 && pointer != nullptr && pointer->pressed) {
            return pointer;
        }
    }
    return nullptr;
}

} // namespace

bool IsPointerOverSceneObject(const UI::EventSystem& eventSystem) {
    if (eventSystem.IsPointerOverGameObject(kMouse)) {
        return true;
    }
    const UI::PointerEventData* touch = FirstTouch(eventSystem);
    // A finger counts only while its press is new; one held longer gives false here.
    if (touch != nullptr && touch->justPressed) {
        return eventSystem.IsPointerOverGameObject(touch->pointerId);
    }
    return false;
}

bool IsPointerOverSceneObject() {
    return IsPointerOverSceneObject(UI::EventSystem::current());
}

bool IsPointerOverUIObject(UI::EventSystem& eventSystem) {
    UI::PointerEventData data;
    // A finger that is down takes precedence over the mouse position.
    if (const UI::PointerEventData* touch = FirstTouch(eventSystem)) {
        data.position = touch->position;
    } else if (const UI::PointerEventData* mouse = eventSystem.GetPointer(kMouse)) {
        data.position = mouse->position;
    } else {
        return false;
    }
    std::vector<UI::RaycastResult> hits;
    eventSystem.RaycastAll(data, hits);
    for (const UI::RaycastResult& hit : hits) {
        // A hit may no longer have an object, so the pointer is tested before its components are
        // asked for.
        if (Engine::SceneObject* object = hit.gameObject.get();
            object != nullptr && object->GetComponent<UI::RectTransform>() != nullptr) {
            return true;
        }
    }
    return false;
}

bool IsPointerOverUIObject() {
    return IsPointerOverUIObject(UI::EventSystem::current());
}

} // namespace OrvelCore::Tools::UiUtils
