#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

class World;

// Where in a frame a hook runs (see World::Step for the whole order).
enum class FramePhase {
    // Start of the frame, before the physics steps (input polling).
    BeforeUpdate,
    // Each physics step, after the behaviours' FixedUpdate (the physics simulation).
    FixedStep,
    // After the behaviours' Update (per-frame services, tweens).
    Update,
    // After the behaviours' LateUpdate.
    LateUpdate,
    // At the end of the frame, before deferred destruction.
    EndOfFrame,
};

// Keeps a frame hook registered while it lives; destroying or resetting it removes the hook (also
// safely from inside a hook). Outliving the world is harmless.
class FrameHook {
public:
    FrameHook() = default;
    FrameHook(std::weak_ptr<World*> world, FramePhase phase, std::uint64_t id)
        : _world(std::move(world))
        , _phase(phase)
        , _id(id) {}
    ~FrameHook() { Reset(); }
    FrameHook(FrameHook&& other) noexcept;
    FrameHook& operator=(FrameHook&& other) noexcept;
    FrameHook(const FrameHook&) = delete;
    FrameHook& operator=(const FrameHook&) = delete;

    bool registered() const { return _id != 0 && !_world.expired(); }
    void Reset();

private:
    std::weak_ptr<World*> _world;
    FramePhase _phase = FramePhase::Update;
    std::uint64_t _id = 0;
};

} // namespace Engine
