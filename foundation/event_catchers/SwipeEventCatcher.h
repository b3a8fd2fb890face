#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/event_catchers/EventCatcher.h"
#include "foundation/signals/Handler.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"

namespace OrvelCore::Game::Tools::EventCatcherService {

// Turns the catcher's drags into a swipe speed, handed every frame to its listeners, and after the
// release lets each listener's speed die away by its own drag. Ticked once per frame.
class SwipeEventCatcher : public Di::ITickable {
public:
    // Takes the speed. Keeps the signal library's identity: a handler made from the same object and
    // member function is equal, so RemoveListener finds it.
    using SwipeAction = OrvelSignals::Handler<Engine::Vector2>;

    struct SwipeListener {
        // The last speed given to it.
        Engine::Vector2 speed{0.0f};
        // Per second.
        float drag = 0.0f;
        float stopSpeed = 0.0f;
        SwipeAction callback;
    };

    Engine::Ref<EventCatcher> eventCatcher;

    // A pointer is held (since a down that found listeners).
    bool isPressed = false;
    // Engine time of the last such down; -1 before any.
    float pressTime = -1.0f;
    // Pointer movement of the last sampled frame, in catcher units.
    Engine::Vector2 swipeDistance{0.0f};
    // That movement per second, divided by 100.
    Engine::Vector2 swipeSpeed{0.0f};

    static void Describe(Engine::ClassInfo<SwipeEventCatcher, Engine::NoBase, Di::ITickable>& c) {
        c.Inject("eventCatcher", &SwipeEventCatcher::eventCatcher);
    }

    SwipeEventCatcher() = default;
    // Leaves the catcher's signals, so a catcher that outlives it calls nothing of it.
    ~SwipeEventCatcher() override;
    SwipeEventCatcher(const SwipeEventCatcher&) = delete;
    SwipeEventCatcher& operator=(const SwipeEventCatcher&) = delete;

    void Construct();
    void AddListener(SwipeAction callback, float drag, float stopSpeed);
    // Removes the first listener whose callback equals this one.
    void RemoveListener(const SwipeAction& callback);
    void Tick() override;
    // To every listener, the last added first: its speed := speed, then its callback.
    void Dispatch(Engine::Vector2 speed);

    std::size_t listenerCount() const { return _listeners.size(); }

private:
    void OnPress(const ::UI::PointerEventData& pointer);
    void OnRelease(const ::UI::PointerEventData& pointer);

    struct Entry {
        std::uint64_t key;
        SwipeListener listener;
    };
    SwipeListener* Find(std::uint64_t key);

    std::vector<Entry> _listeners;
    Engine::Ref<EventCatcher> _subscribed;
    std::uint64_t _nextKey = 1;
    std::optional<int> _heldPointer;
    // Where the held pointer was last seen.
    Engine::Vector2 _heldPosition{0.0f};
    Engine::Vector2 _lastPosition{0.0f};
};

} // namespace OrvelCore::Game::Tools::EventCatcherService
