#pragma once

#include "framework/kernel/controllers/ControllerInternal.h"
#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/FrameHook.h"

#include <functional>
#include <vector>

namespace OrvelCore::Game::Controllers {

// The ordered start-up of a scene: objects register callbacks with a number in their Construct; once
// the scene context is initialised (this controller's initialisation order is 1,000,000, after every
// other initialisable), the callbacks run once, in ascending order, ties in registration order,
// after a short wait in real time.
class InitializeInOrderController : public ControllerInternal, public Di::IInitializable {
public:
    static void
    Describe(Engine::ClassInfo<InitializeInOrderController, ControllerInternal, Di::IInitializable>&) {}

    struct Entry {
        std::function<void()> callback;
        int order = 0;
    };

    // Milliseconds of real time between Initialize and the run (neither scaled nor stopped by pause).
    int delay = 100;

    // Before Initialize: keeps the callback for the run. After it began: calls the callback at once
    // when callIfInitializeStagePassed, else logs the error "Initialize stage passed!" and drops it.
    void Add(std::function<void()> callback, int order, bool callIfInitializeStagePassed = true);

    // Sets the passed mark, then waits delay milliseconds of real time (none when delay <= 0) and runs
    // the callbacks registered before the mark. A callback that throws is logged as an error with its
    // order, and the run goes on with the next one.
    void Initialize() override;

private:
    void RunEntries();

    std::vector<Entry> _entries;
    bool _initialized = false;
    Engine::FrameHook _waitHook;
};

} // namespace OrvelCore::Game::Controllers
