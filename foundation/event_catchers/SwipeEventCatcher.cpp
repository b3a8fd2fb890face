/*
 * Samples a held pointer once per frame and pushes the resulting speed to listeners. The catcher's
 * down signal records the pointer, Tick follows it by id and dispatches when it has moved, and
 * after the release Tick drops the pointer and fades each listener's own speed to zero. Construct
 * makes the signal connections, so eventCatcher must be set before it runs.
 */
#include "foundation/event_catchers/SwipeEventCatcher.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/math/MathUtils.h"

#include <cmath>

namespace OrvelCore::Game::Tools::EventCatcherService {

SwipeEventCatcher::~SwipeEventCatcher() {
    if (EventCatcher* catcher = _subscribed.get()) {
        catcher->onDown.Off({this, &SwipeEventCatcher::OnPress});
        catcher->onUp.Off({this, &SwipeEventCatcher::OnRelease});
    }
}

void SwipeEventCatcher::Construct() {
    _listeners.clear();
    // Remembered apart from the public eventCatcher, so the destructor leaves the signals of the
    // catcher actually joined even if that field is changed later.
    _subscribed = eventCatcher;
    eventCatcher->onDown.On({this, &SwipeEventCatcher::OnPress});
    eventCatcher->onUp.On({this, &SwipeEventCatcher::OnRelease});
}

void SwipeEventCatcher::AddListener(SwipeAction callback, float drag, float stopSpeed) {
    // The increasing key identifies an entry while callbacks add or remove others, when a pointer
    // into the vector could go stale.
    _listeners.push_back(
        {_nextKey++, SwipeListener{Engine::Vector2(0.0f), drag, stopSpeed, std::move(callback)}});
}

void SwipeEventCatcher::RemoveListener(const SwipeAction& callback) {
    for (auto entry = _listeners.begin(); entry != _listeners.end(); ++entry) {
        if (entry->listener.callback == callback) {
            _listeners.erase(entry);
            return;
        }
    }
}

SwipeEventCatcher::SwipeListener* SwipeEventCatcher::Find(std::uint64_t key) {
    for (Entry& entry : _listeners) {
        if (entry.key == key) {
            return &entry.listener;
        }
    }
    return nullptr;
}

void SwipeEventCatcher::OnPress(const UI::PointerEventData& pointer) {
    if (_listeners.empty()) {
        return;
    }
    isPressed = true;
    _heldPointer = pointer.pointerId;
    pressTime = Engine::Time::time();
    _heldPosition = pointer.position;
    _lastPosition = pointer.position;
    // A zero speed on press stops whatever glide the listeners still had.
    Dispatch(Engine::Vector2(0.0f));
}

// The held pointer is not cleared here: Tick still needs it to sample the last stretch up to the
// release position.
void SwipeEventCatcher::OnRelease(const UI::PointerEventData& pointer) {
    isPressed = false;
    if (_heldPointer && *_heldPointer == pointer.pointerId) {
        _heldPosition = pointer.position;
    }
}

void SwipeEventCatcher::Dispatch(Engine::Vector2 speed) {
    // A snapshot: callbacks may add or remove listeners; one removed meanwhile is skipped.
    const std::vector<Entry> snapshot = _listeners;
    for (auto entry = snapshot.rbegin(); entry != snapshot.rend(); ++entry) {
        SwipeListener* listener = Find(entry->key);
        if (listener == nullptr) {
            continue;
        }
        listener->speed = speed;
        // Copied because the callback may remove its own listener, which would destroy the stored
        // one during the call.
        const SwipeAction callback = listener->callback;
        callback(speed);
    }
}

void SwipeEventCatcher::Tick() {
    const float frameTime = Engine::Time::deltaTime();
    if (_heldPointer) {
        EventCatcher* catcher = eventCatcher.get();
        if (catcher != nullptr) {
            if (const UI::PointerEventData* pointer = catcher->FindPointer(*_heldPointer)) {
                _heldPosition = pointer->position;
            }
        }
        // While paused the frame time is 0 and no speed can be told: the sample waits for a frame
        // that moves time on, from the position last sampled.
        if (frameTime > 0.0f) {
            const float scale = catcher != nullptr ? catcher->ratio() : 0.0f;
            swipeDistance = (_heldPosition - _lastPosition) * scale;
            _lastPosition = _heldPosition;
            // For example, 40 pixels at a ratio of 0.5 are 20 units; over 0.02 s that is 1000 per
            // second, stored as 10.
            swipeSpeed = swipeDistance / frameTime / 100.0f;
            if (Engine::Magnitude(swipeDistance) > 0.0f) {
                Dispatch(swipeSpeed);
            }
        }
        // Dropped after the sampling above; the same Tick then goes on to the first step of the
        // glide.
        if (!isPressed) {
            _heldPointer.reset();
        }
    }
    if (isPressed) {
        return;
    }
    const std::vector<Entry> snapshot = _listeners;
    for (const Entry& entry : snapshot) {
        SwipeListener* listener = Find(entry.key);
        if (listener == nullptr || listener->speed == Engine::Vector2(0.0f)) {
            continue;
        }
        // With drag 5 and a 0.02 s frame, k is 0.9, so a speed of 10 becomes 9. The clamp keeps a
        // long frame from turning the speed backwards.
        const float k = Engine::Math::Clamp01(1.0f - frameTime * listener->drag);
        Engine::Vector2 speed = listener->speed * k;
        // Each axis stops by itself. Once both are zero the listener gets that zero in one last
        // call and is skipped from then on.
        if (std::abs(speed.x) <= listener->stopSpeed) {
            speed.x = 0.0f;
        }
        if (std::abs(speed.y) <= listener->stopSpeed) {
            speed.y = 0.0f;
        }
        listener->speed = speed;
        const SwipeAction callback = listener->callback;
        callback(speed);
    }
}

} // namespace OrvelCore::Game::Tools::EventCatcherService
