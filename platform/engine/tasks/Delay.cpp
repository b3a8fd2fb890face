/*
 * Both awaitables park their coroutine in a world through ResumeLater, with a due time on that
 * world's realtimeSinceStartup clock.
 */
#include "platform/engine/tasks/Delay.h"

#include "platform/engine/core/World.h"

namespace Engine {

namespace {

World& WorldOf(const Object* owner) {
    return owner != nullptr ? World::of(*owner) : World::current();
}

} // namespace

void RealtimeDelay::await_suspend(std::coroutine_handle<> continuation) const {
    World& world = WorldOf(owner);
    world.ResumeLater(continuation, world.clock().realtimeSinceStartup + static_cast<double>(seconds));
}

void NextFrameAsync::await_suspend(std::coroutine_handle<> continuation) const {
    // Zero is a time already reached, so no wait is added beyond the next frame.
    WorldOf(owner).ResumeLater(continuation, 0.0);
}

} // namespace Engine
