/*
 * Checks a requested feedback, logs it and appends it to a bounded record, all in one process-wide
 * state. When the settings ask for it, Play then announces that the pattern stopped: through a
 * callback posted to the current world, or directly, before Play returns, when there is none.
 * Configure trims the record to its new capacity, and Reset also cancels announcements still
 * pending.
 */
#include "platform/haptics/Haptics.h"

#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace Haptics {

namespace {

struct Listener {
    int id = 0;
    // Shared with the copies made while notifying, so a listener that removes itself does not
    // destroy the function it is running in.
    std::shared_ptr<std::function<void()>> call;
};

// The device: the one haptics facility of the process.
struct Device {
    LayerSettings settings;
    std::deque<PlayRecord> record;
    std::vector<Listener> listeners;
    int nextListenerId = 1;
    // Advanced by Reset, so that a stop posted before it is not reported after it.
    std::shared_ptr<int> generation = std::make_shared<int>(0);
};

Device& device() {
    static Device instance;
    return instance;
}

// Indexed by the numeric value of HapticKind, so the order must follow the enum: 3 gives
// "Failure".
constexpr std::array<std::string_view, 9> kindNames{"Selection",   "Success",     "Warning",
                                                    "Failure",     "LightImpact", "MediumImpact",
                                                    "HeavyImpact", "RigidImpact", "SoftImpact"};

void NotifyPatternStopped() {
    // Copied: a listener may add or remove listeners.
    const std::vector<Listener> listeners = device().listeners;
    // The pass runs over the list as it stood at the start: a listener removed meanwhile is still
    // called, one added waits for the next report.
    for (const Listener& listener : listeners) {
        (*listener.call)();
    }
}

void ReportStopLater() {
    Engine::World* world = Engine::World::currentOrNull();
    if (world == nullptr) {
        NotifyPatternStopped();
        return;
    }
    // Only a weak reference is captured; an owning one would keep the generation alive and defeat
    // the check.
    world->Post([generation = std::weak_ptr<int>(device().generation)] {
        if (!generation.expired()) {
            NotifyPatternStopped();
        }
    });
}

} // namespace

std::string_view KindName(HapticKind kind) {
    const int value = static_cast<int>(kind);
    return value >= 0 && value < static_cast<int>(kindNames.size())
               ? kindNames[static_cast<std::size_t>(value)]
               : std::string_view("Unknown");
}

bool Play(int kind, const PlayOptions& options) {
    if (kind < 0 || kind > static_cast<int>(HapticKind::SoftImpact)) {
        Log::Error(Log::Format("Haptics: unknown feedback kind {0}; nothing played", kind));
        return false;
    }
    Device& state = device();
    Engine::World* world = Engine::World::currentOrNull();
    const PlayRecord entry{static_cast<HapticKind>(kind), options,
                           world != nullptr ? world->clock().frameCount : 0};
    // Zero needs its own branch: size() >= 0 always holds, so the loop below would pop from an
    // empty deque.
    if (state.settings.recordCapacity == 0) {
        state.record.clear();
    } else {
        // Makes room before adding: with capacity 256 and 256 entries, one is dropped and the new
        // one brings it back to 256.
        while (state.record.size() >= state.settings.recordCapacity) {
            state.record.pop_front();
        }
        state.record.push_back(entry);
    }
    Log::Info(
        Log::Format("Haptics: {0} (fallback to vibration {1}, controller rumble {2}, controller {3}) at "
                    "frame {4}",
                    KindName(entry.kind), options.fallbackToVibration ? "on" : "off",
                    options.rumbleControllers ? "on" : "off", options.controllerIndex, entry.frame));
    if (state.settings.reportsPatternStopped) {
        ReportStopLater();
    }
    return true;
}

bool Play(HapticKind kind, const PlayOptions& options) {
    return Play(static_cast<int>(kind), options);
}

const std::deque<PlayRecord>& played() {
    return device().record;
}

void ClearRecord() {
    device().record.clear();
}

int AddPatternStoppedListener(std::function<void()> listener) {
    Device& state = device();
    const int id = state.nextListenerId++;
    state.listeners.push_back({id, std::make_shared<std::function<void()>>(std::move(listener))});
    return id;
}

void RemovePatternStoppedListener(int listenerId) {
    std::vector<Listener>& listeners = device().listeners;
    std::erase_if(listeners, [listenerId](const Listener& listener) { return listener.id == listenerId; });
}

const LayerSettings& layerSettings() {
    return device().settings;
}

void Configure(LayerSettings settings) {
    Device& state = device();
    state.settings = settings;
    while (state.record.size() > state.settings.recordCapacity) {
        state.record.pop_front();
    }
}

void Reset() {
    Device& state = device();
    state.settings = LayerSettings{};
    state.record.clear();
    state.listeners.clear();
    // Dropping the only owner expires the weak references in posted callbacks. nextListenerId
    // keeps counting, so a number from before the reset cannot remove a later listener.
    state.generation = std::make_shared<int>(0);
}

} // namespace Haptics
