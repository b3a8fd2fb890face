#include "framework/kernel/controllers/InitializeInOrderController.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace OrvelCore::Game::Controllers {

void InitializeInOrderController::Add(std::function<void()> callback, int order,
                                      bool callIfInitializeStagePassed) {
    if (!_initialized) {
        _entries.push_back(Entry{std::move(callback), order});
        return;
    }
    if (callIfInitializeStagePassed) {
        callback();
    } else {
        Log::Error("Initialize stage passed!");
    }
}

void InitializeInOrderController::Initialize() {
    _initialized = true;
    if (delay <= 0) {
        RunEntries();
        return;
    }
    // The continuation runs in a frame of the main loop once the real time has passed.
    const double due = Engine::Time::realtimeSinceStartup() + delay / 1000.0;
    _waitHook = Engine::World::current().AddHook(
        Engine::FramePhase::Update,
        [this, due] {
            if (Engine::Time::realtimeSinceStartup() < due) {
                return;
            }
            InitializeInOrderController* self = this;
            self->_waitHook.Reset(); // ends this hook: nothing captured is read after it
            self->RunEntries();
        },
        Engine::HookOrder::StartUp);
}

void InitializeInOrderController::RunEntries() {
    std::vector<Entry> sorted = _entries;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    // One failing callback must not keep the later ones (the level's ready step among them) from running.
    for (const Entry& entry : sorted) {
        try {
            entry.callback();
        } catch (const std::exception& error) {
            Log::Error(Log::Format("Unhandled error in the ordered start-up callback of order {0}: {1}",
                                   entry.order, error.what()));
        } catch (...) {
            Log::Error(
                Log::Format("Unhandled error in the ordered start-up callback of order {0}", entry.order));
        }
    }
}

} // namespace OrvelCore::Game::Controllers
