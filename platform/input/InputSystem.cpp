/*
 * Turns queued window events into input state that holds still for a frame. Process first runs
 * BeginFrame, which drops finished touches and clears the one-frame flags, then hands each event
 * to its Apply overload. Fingers and the left mouse button share BeginTouch, MoveTouch and
 * EndTouch, which find their touch by source through FindLive. The getters only read the result.
 */
#include "platform/input/InputSystem.h"

#include <string>
#include <utility>

#include "platform/engine/app/Screen.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

namespace Input {

// The hook's callback holds this. _inputHook is the last member declared, so the queue and the
// state exist before it is registered and are destroyed after it.
InputSystem::InputSystem(Engine::World& world)
    : _inputHook(world.AddHook(
          Engine::FramePhase::Input, [this] { Process(); }, Engine::HookOrder::InputState)) {}

void InputSystem::Enqueue(const InputEvent& event) {
    _queue.push_back(event);
}

const Touch& InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        // Static because a reference to it is returned. Its phase reads Began, the default, so a
        // caller can't tell from the phase that the index was wrong.
        static const Touch none;
        Log::Error(Log::Format("Input.GetTouch: no touch {0} (there are {1}).", index, touchCount()));
        return none;
    }
    return _touches[static_cast<std::size_t>(index)];
}

bool InputSystem::GetMouseButton(int button) const {
    return ValidButton(button) && _buttonsHeld.test(static_cast<std::size_t>(button));
}

bool InputSystem::GetMouseButtonDown(int button) const {
    return ValidButton(button) && _buttonsDown.test(static_cast<std::size_t>(button));
}

bool InputSystem::GetMouseButtonUp(int button) const {
    return ValidButton(button) && _buttonsUp.test(static_cast<std::size_t>(button));
}

bool InputSystem::ValidButton(int button) {
    if (button < 0 || button >= kMouseButtonCount) {
        Log::Error(Log::Format("Input: no mouse button {0} (0 to 2).", button));
        return false;
    }
    return true;
}

bool InputSystem::GetKey(KeyCode key) const {
    const auto index = static_cast<std::size_t>(key);
    // The range check comes first because bitset::test throws for an index past the end; such a
    // key reads as not held, without a log message.
    return index < kKeyCount && _keysHeld.test(index);
}

bool InputSystem::GetKeyDown(KeyCode key) const {
    const auto index = static_cast<std::size_t>(key);
    return index < kKeyCount && _keysDown.test(index);
}

bool InputSystem::GetKeyUp(KeyCode key) const {
    const auto index = static_cast<std::size_t>(key);
    return index < kKeyCount && _keysUp.test(index);
}

float InputSystem::GetAxis(std::string_view axisName) const {
    const auto direction = [this](KeyCode negative, KeyCode negativeLetter, KeyCode positive,
                                  KeyCode positiveLetter) {
        const bool toNegative = GetKey(negative) || GetKey(negativeLetter);
        const bool toPositive = GetKey(positive) || GetKey(positiveLetter);
        // With LeftArrow and D both held this is 1 - 1 = 0; LeftArrow and A together still give
        // -1, not -2.
        return static_cast<float>(static_cast<int>(toPositive) - static_cast<int>(toNegative));
    };
    if (axisName == "Horizontal") {
        return direction(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    }
    if (axisName == "Vertical") {
        return direction(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    }
    Log::Error(
        Log::Format("Input: no axis \"{0}\" (\"Horizontal\" or \"Vertical\").", std::string(axisName)));
    return 0.0f;
}

void InputSystem::Process() {
    BeginFrame();
    // Events queued while these are applied wait for the next frame.
    std::vector<InputEvent> events;
    // After the swap, Enqueue appends to the emptied member, so it can't reallocate the vector
    // being walked.
    events.swap(_queue);
    for (const InputEvent& event : events) {
        std::visit([this](const auto& each) { Apply(each); }, event);
    }
}

void InputSystem::BeginFrame() {
    // Compacts both vectors in place with the same index, which keeps them parallel and the
    // touches in the order they began. kept never passes i, so no unread element is overwritten.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _touches.size(); ++i) {
        const TouchPhase phase = _touches[i].phase;
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
            continue;
        }
        Touch touch = _touches[i];
        const TouchSlot slot = _slots[i];
        touch.deltaPosition = {0.0f, 0.0f};
        // A touch that began and was lifted last frame gets its Ended here, and the next
        // BeginFrame drops it. The same goes for a pending cancel.
        touch.phase = slot.cancelPending ? TouchPhase::Canceled
                      : slot.endPending  ? TouchPhase::Ended
                                         : TouchPhase::Stationary;
        _touches[kept] = touch;
        _slots[kept] = slot;
        ++kept;
    }
    _touches.resize(kept);
    _slots.resize(kept);
    _buttonsDown.reset();
    _buttonsUp.reset();
    _keysDown.reset();
    _keysUp.reset();
    _anyKeyDown = false;
}

void InputSystem::Apply(const FingerDown& event) {
    const Source source{false, event.finger};
    // A second down from a finger that is already down counts as a move, so a source never has two
    // live touches. If the finger was lifted earlier this frame, FindLive skips the old touch and
    // a new one begins.
    if (FindLive(source) >= 0) {
        MoveTouch(source, FromBottomLeft(event.position));
    } else {
        BeginTouch(source, FromBottomLeft(event.position));
    }
}

void InputSystem::Apply(const FingerMove& event) {
    MoveTouch({false, event.finger}, FromBottomLeft(event.position));
}

void InputSystem::Apply(const FingerUp& event) {
    EndTouch({false, event.finger}, FromBottomLeft(event.position));
}

void InputSystem::Apply(const MouseMove& event) {
    _mousePosition = FromBottomLeft(event.position);
    if (_buttonsHeld.test(0)) {
        MoveTouch({true, 0}, _mousePosition);
    }
}

void InputSystem::Apply(const MouseButton& event) {
    if (event.button < 0 || event.button >= kMouseButtonCount) {
        return; // buttons the state does not follow
    }
    const auto button = static_cast<std::size_t>(event.button);
    _mousePosition = FromBottomLeft(event.position);
    if (event.pressed) {
        if (_buttonsHeld.test(button)) {
            return;
        }
        _buttonsHeld.set(button);
        _buttonsDown.set(button);
        _anyKeyDown = true;
        if (button == 0) {
            BeginTouch({true, 0}, _mousePosition);
        }
    } else if (_buttonsHeld.test(button)) {
        // A release counts only for a held button. After a focus loss has released it, the late
        // button-up event changes nothing but the mouse position.
        if (button == 0) {
            EndTouch({true, 0}, _mousePosition);
        }
        ReleaseButton(event.button);
    }
}

void InputSystem::Apply(const Key& event) {
    const auto key = static_cast<std::size_t>(event.key);
    if (key >= kKeyCount) {
        return;
    }
    if (event.pressed) {
        if (_keysHeld.test(key)) {
            return; // a repeat of a held key
        }
        _keysHeld.set(key);
        _keysDown.set(key);
        _anyKeyDown = true;
    } else if (_keysHeld.test(key)) {
        ReleaseKey(key);
    }
}

void InputSystem::Apply(const FocusLost&) {
    for (std::size_t i = 0; i < _touches.size(); ++i) {
        // Skips touches already ended. If a finger was lifted and put down again this frame, both
        // slots have the same source, but FindLive gives the newer index, so just that touch is
        // canceled.
        if (FindLive(_slots[i].source) != static_cast<int>(i)) {
            continue;
        }
        if (_touches[i].phase == TouchPhase::Began) {
            _slots[i].cancelPending = true;
        } else {
            _touches[i].phase = TouchPhase::Canceled;
        }
    }
    for (int button = 0; button < kMouseButtonCount; ++button) {
        if (_buttonsHeld.test(static_cast<std::size_t>(button))) {
            ReleaseButton(button);
        }
    }
    for (std::size_t key = 0; key < kKeyCount; ++key) {
        if (_keysHeld.test(key)) {
            ReleaseKey(key);
        }
    }
}

void InputSystem::BeginTouch(Source source, Engine::Vector2 position) {
    Touch touch;
    // Fingers count from 1, so they never collide with the mouse's 0.
    touch.fingerId = source.mouse ? 0 : LowestFreeFingerId();
    touch.position = position;
    touch.phase = TouchPhase::Began;
    // On a phone every press is a touch: one that begins is a pointer going down.
    _anyKeyDown = true;
    _touches.push_back(touch);
    _slots.push_back(TouchSlot{source});
}

void InputSystem::MoveTouch(Source source, Engine::Vector2 position) {
    const int index = FindLive(source);
    if (index < 0) {
        return;
    }
    Touch& touch = _touches[static_cast<std::size_t>(index)];
    if (touch.phase == TouchPhase::Began) {
        // A new touch has no last frame to have moved from.
        touch.position = position;
        return;
    }
    // Adds up over all moves of the frame: x going 10, 14, 11 gives 4 - 3 = 1. A touch that
    // returns to where it started has a zero delta and reads Stationary again.
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    const bool moved = touch.deltaPosition.x != 0.0f || touch.deltaPosition.y != 0.0f;
    touch.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
}

void InputSystem::EndTouch(Source source, Engine::Vector2 position) {
    const int index = FindLive(source);
    if (index < 0) {
        return;
    }
    // Moves first, so the last stretch up to the lift is in the delta; the phase set by the move
    // is then replaced by Ended. A touch still in Began keeps that phase, and endPending carries
    // the end over.
    MoveTouch(source, position);
    Touch& touch = _touches[static_cast<std::size_t>(index)];
    if (touch.phase == TouchPhase::Began) {
        _slots[static_cast<std::size_t>(index)].endPending = true;
    } else {
        touch.phase = TouchPhase::Ended;
    }
}

int InputSystem::FindLive(Source source) const {
    for (std::size_t i = 0; i < _touches.size(); ++i) {
        const TouchPhase phase = _touches[i].phase;
        const TouchSlot& slot = _slots[i];
        if (slot.source == source && phase != TouchPhase::Ended && phase != TouchPhase::Canceled &&
            !slot.endPending && !slot.cancelPending) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int InputSystem::LowestFreeFingerId() const {
    // Ends at the latest at one more than the number of touches. With 1 and 3 taken it gives 2.
    // Touches that ended this frame are still listed, so their numbers stay taken until BeginFrame
    // drops them.
    for (int id = 1;; ++id) {
        bool taken = false;
        for (const Touch& touch : _touches) {
            taken = taken || touch.fingerId == id;
        }
        if (!taken) {
            return id;
        }
    }
}

// Flips y against the screen height at the time the event is applied: at height 1000, y 100 from
// the top becomes 900 from the bottom.
Engine::Vector2 InputSystem::FromBottomLeft(Engine::Vector2 topLeftPosition) {
    return {topLeftPosition.x, static_cast<float>(Engine::Screen::height()) - topLeftPosition.y};
}

// The down flag is left alone, so a button pressed and released within one frame reads as both
// down and up, though not held.
void InputSystem::ReleaseButton(int button) {
    _buttonsHeld.reset(static_cast<std::size_t>(button));
    _buttonsUp.set(static_cast<std::size_t>(button));
}

// Callers check that the key is held, so the up flag is set only for a key that was down.
void InputSystem::ReleaseKey(std::size_t key) {
    _keysHeld.reset(key);
    _keysUp.set(key);
}

} // namespace Input
