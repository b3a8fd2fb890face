#pragma once

#include "platform/engine/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Id.h"
#include "platform/tween/LoopType.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Tween {

class Runner;
class SequenceCore;
class PoolBase;

// The state every tween and sequence shares, owned by a `Runner` and reused from its pools. Code
// outside the library holds `Tweener`, `Sequence` or `Handle` values, never a core.
//
// Time: `position` is the time since the tween was set going, its start delay included, clamped to
// [0, FullDuration()]. A tween starts (captures its start values, then runs `onStart`) the first time
// its position passes the delay.
class TweenCore {
public:
    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings.
    Id id;
    const void* target = nullptr;
    // The life of the engine object the tween writes to, and of the object it is linked to: a
    // top-level tween is killed (without completing) once either is destroyed.
    std::shared_ptr<const Engine::ObjectLife> targetLife;
    std::shared_ptr<const Engine::ObjectLife> linkLife;
    float delay = 0.0f;
    float duration = 0.0f;
    int loops = 1; // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    EaseShape shape;
    bool ignoreTimeScale = false;
    bool relative = false;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    // State.
    Runner* runner = nullptr;
    PoolBase* pool = nullptr;
    SequenceCore* parent = nullptr;
    std::uint32_t generation = 0;
    bool alive = false;
    bool playing = false;
    bool started = false;
    bool complete = false;
    double position = 0.0;
    int completedLoops = 0;

    virtual bool isSequence() const { return false; }
    bool endless() const { return loops < 0; }
    // Delay plus every loop; infinite for endless loops.
    double FullDuration() const;

    // Moves the tween to `newPosition` (clamped), rendering its value and running its callbacks; a
    // callback may kill the tween, after which nothing more happens.
    void GotoPosition(double newPosition);
    // Shows the start values again without running callbacks (used when a sequence rewinds).
    void RewindToStart();
    // Goes to the end (the end of the current loop when endless) and runs the completion.
    void ForceComplete();

    // Back to the state of a fresh core, callbacks released; called before the core returns to its pool.
    virtual void Clear();

protected:
    // Captures the start values; runs once, when the tween starts.
    virtual void Startup() {}
    // Writes the value for an eased progress; `completedLoops` is counted only by incremental loops.
    virtual void Apply(float easedProgress, int incrementalLoops);
    // Shows the tween at a loop and a linear progress within it.
    virtual void Render(int loop, double progress);
};

} // namespace Tween
