#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

class World;

// Where in a frame a hook runs (see World::Step for the whole order), in the order they run.
enum class FramePhase {
    // First in the frame, right after the clock advances: the input state of the frame.
    Input,
    // Before the behaviours' Start and the physics steps.
    BeforeUpdate,
    // Each physics step, after the behaviours' FixedUpdate (the physics simulation).
    FixedStep,
    // After the behaviours' Update (per-frame services, tweens).
    Update,
    // After the behaviours' LateUpdate.
    LateUpdate,
    // After the late updates: UI layout and draw data.
    Layout,
    // Last before the end-of-frame work: the renderer consumes the frame's draw list.
    Render,
    // At the end of the frame, after the routines waiting for it, before deferred destruction.
    EndOfFrame,
    // The number of phases.
    Count,
};

// Order values of hooks within a phase: lower runs first, equal values in registration order. The
// engine's own services use these, so that their order does not depend on which registered first.
namespace HookOrder {
// The input state of the frame is made first in the Input phase, before anything reads it.
inline constexpr int InputState = -400;
// The ordered start-up waiting for its moment.
inline constexpr int StartUp = -300;
// The dependency-injection contexts' ticks (Tick, LateTick, FixedTick): game code.
inline constexpr int Ticks = -200;
// Reactive frame subscriptions (EveryUpdate, EveryFixedUpdate): game code.
inline constexpr int FrameStreams = -100;
inline constexpr int Default = 0;
// Tweens advance after the game code of the frame.
inline constexpr int Tweens = 100;
// The physics simulation runs after the game code of its step.
inline constexpr int Physics = 100;
// Animators pose their rigs after the late ticks and the camera brain of the frame.
inline constexpr int Animation = 200;
} // namespace HookOrder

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
