#include "platform/engine/tasks/Delay.h"

#include "platform/engine/core/World.h"

namespace Engine {

void RealtimeDelay::await_suspend(std::coroutine_handle<> continuation) const {
    World& world = World::current();
    world.ResumeLater(continuation, world.clock().realtimeSinceStartup + static_cast<double>(seconds));
}

void NextFrameAsync::await_suspend(std::coroutine_handle<> continuation) const {
    World::current().ResumeLater(continuation, 0.0);
}

} // namespace Engine
