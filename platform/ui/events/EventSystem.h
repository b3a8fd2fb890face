#pragma once

#include <map>
#include <vector>

#include "platform/engine/core/FrameHook.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/events/PointerEventData.h"

namespace Engine {
class World;
} // namespace Engine

namespace UI {

class BaseRaycaster;

// The pointer events of one world (a world service). The input layer (the window, or a test's
// script) sets each pointer's state with SetPointer; in the frame's Input phase every pointer is ray
// cast through the enabled raycasters and its events go out: down and up, click (released over the
// object that took the press), begin-drag once it moved pixelDragThreshold from its press position,
// drag, end-drag. Each goes to the nearest handling object from the hit up; a hit that nobody
// handles takes the event all the same (nothing below it gets it).
class EventSystem {
public:
    explicit EventSystem(Engine::World& world);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The current world's event system.
    static EventSystem& current();

    int pixelDragThreshold = 10;

    // The pointer's state from now on: where it is and whether it is pressed. The mouse is -1;
    // fingers use their touch ids.
    void SetPointer(int pointerId, const Engine::Vector2& position, bool pressed);
    // The pointer leaves after the next Input phase (a finger lifted; release it first).
    void RemovePointer(int pointerId);
    // The pointer leaves after the next Input phase without a click (the system took the finger
    // away): a press hears its release and a drag its end, but nothing is clicked.
    void CancelPointer(int pointerId);
    // The live record of a pointer, or nullptr.
    const PointerEventData* GetPointer(int pointerId) const;
    // Pointers currently known, by id.
    std::vector<int> pointerIds() const;

    // What the Input phase does: the input layer's touches (the left mouse button is touch 0) become
    // pointers of their finger ids, then every pointer is processed. An ended touch is released at
    // its position and leaves; a canceled one (focus lost) leaves without a click. Pointers of other
    // ids (a script's) are left alone.
    void ReadInput();
    void Process();
    // Every hit under the pointer's position, front to back.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    // Whether the pointer (the mouse for -1) was over a UI object at the last Input phase.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    void Register(BaseRaycaster& raycaster);
    void Unregister(BaseRaycaster& raycaster);

private:
    Engine::World& _world;
    struct Pointer {
        PointerEventData data;
        Engine::Vector2 target{0.0f};
        bool wantPressed = false;
        bool removing = false;
        bool canceled = false;
        bool seen = false;
    };
    void ProcessPointer(Pointer& pointer);
    void Press(PointerEventData& data, Engine::SceneObject* hit);
    void Release(PointerEventData& data, Engine::SceneObject* hit);
    void Drag(PointerEventData& data);

    std::map<int, Pointer> _pointers;
    std::vector<Engine::Ref<BaseRaycaster>> _raycasters;
    Engine::FrameHook _inputHook;
};

} // namespace UI
