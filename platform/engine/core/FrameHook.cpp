/*
 * Moves and releases the registration of a frame hook, with id 0 meaning that nothing is held.
 */
#include "platform/engine/core/FrameHook.h"

#include "platform/engine/core/World.h"

namespace Engine {

FrameHook::FrameHook(FrameHook&& other) noexcept
    : _world(std::move(other._world))
    , _phase(other._phase)
    , _id(other._id) {
    // Without this the source's destructor would remove the hook just taken over.
    other._id = 0;
}

FrameHook& FrameHook::operator=(FrameHook&& other) noexcept {
    if (this != &other) {
        // Removes the hook held so far before its id is overwritten.
        Reset();
        _world = std::move(other._world);
        _phase = other._phase;
        _id = other._id;
        other._id = 0;
    }
    return *this;
}

void FrameHook::Reset() {
    if (_id != 0) {
        // The lock fails once the world is gone, leaving nothing to remove.
        if (std::shared_ptr<World*> world = _world.lock()) {
            (*world)->RemoveHook(_phase, _id);
        }
    }
    _id = 0;
    _world.reset();
}

} // namespace Engine
