#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/core/FrameHook.h"
#include "platform/engine/math/Vector.h"
#include "platform/input/InputEvent.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace Engine {
class World;
} // namespace Engine

namespace Input {

// The input state of one world (a world service). The window and tests feed the same queue with
// Enqueue; the queued events are applied in the frame's Input phase, before anything else of that
// phase runs, so the state stays the same for the whole frame. Between Input phases nothing changes.
//
// Touches: the left mouse button is one touch (finger id 0), every finger another. A touch begun
// and lifted within one frame shows Began in that frame and Ended in the next, so that nobody misses
// it; a touch that moves in the frame it began stays Began. Losing focus cancels every touch and
// releases every mouse button and key (they read as released this frame).
class InputSystem {
public:
    static constexpr int kMouseButtonCount = 3;

    explicit InputSystem(Engine::World& world);
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void Enqueue(const InputEvent& event);
    std::size_t queuedCount() const { return _queue.size(); }

    // ---- the state of the current frame ----
    int touchCount() const { return static_cast<int>(_touches.size()); }
    // The touches in the order they began. An index outside them logs an error and gives a default touch.
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return _touches; }

    // In drawable pixels from the bottom-left corner.
    Engine::Vector2 mousePosition() const { return _mousePosition; }
    // Buttons outside 0 to 2 are never held (and log an error).
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;

    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    // Whether any key or mouse button went down, or any touch began, this frame.
    bool anyKeyDown() const { return _anyKeyDown; }

    // "Horizontal" (left or A: -1, right or D: 1) and "Vertical" (down or S: -1, up or W: 1); both
    // directions at once give 0. Another name logs an error and gives 0.
    float GetAxis(std::string_view axisName) const;

    // What the Input phase does: starts the frame's state and applies the queue.
    void Process();

private:
    // Where a touch comes from: the left mouse button, or a finger by its device id.
    struct Source {
        bool mouse = false;
        std::int64_t finger = 0;
        bool operator==(const Source&) const = default;
    };
    struct TouchSlot {
        Source source;
        // Lifted (or taken away) in the frame it began: it ends in the next frame.
        bool endPending = false;
        bool cancelPending = false;
    };

    void BeginFrame();
    void Apply(const FingerDown& event);
    void Apply(const FingerMove& event);
    void Apply(const FingerUp& event);
    void Apply(const MouseMove& event);
    void Apply(const MouseButton& event);
    void Apply(const Key& event);
    void Apply(const FocusLost& event);

    void BeginTouch(Source source, Engine::Vector2 position);
    void MoveTouch(Source source, Engine::Vector2 position);
    void EndTouch(Source source, Engine::Vector2 position);
    // The index of the live (not ended, not canceled) touch from the source, or -1.
    int FindLive(Source source) const;
    int LowestFreeFingerId() const;
    static bool ValidButton(int button);
    static Engine::Vector2 FromBottomLeft(Engine::Vector2 topLeftPosition);
    void ReleaseButton(int button);
    void ReleaseKey(std::size_t key);

    static constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Count);

    std::vector<InputEvent> _queue;
    // _touches[i] and _slots[i] describe the same touch.
    std::vector<Touch> _touches;
    std::vector<TouchSlot> _slots;
    Engine::Vector2 _mousePosition{0.0f, 0.0f};
    std::bitset<kMouseButtonCount> _buttonsHeld, _buttonsDown, _buttonsUp;
    std::bitset<kKeyCount> _keysHeld, _keysDown, _keysUp;
    bool _anyKeyDown = false;
    Engine::FrameHook _inputHook;
};

} // namespace Input
