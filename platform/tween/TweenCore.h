#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenExtras.h"

#include <cstdint>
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

    // State and settings read every frame, packed into the first cache line.
    double position = 0.0;
    double inverseDuration = 0.0; // set when the tween starts
    float delay = 0.0f;
    float duration = 0.0f;
    int loops = 1; // -1: endless
    int completedLoops = 0;
    std::uint32_t generation = 0;
    Ease ease = Ease::Unset;
    LoopType loopType = LoopType::Restart;
    bool alive = false;
    bool playing = false;
    bool started = false;
    bool complete = false;
    bool ignoreTimeScale = false;
    bool relative = false;
    bool extrasInUse = false;
    bool completing = false; // a forced completion is running (its callbacks may ask again)

    EaseShape shape;
    Runner* runner = nullptr;
    SequenceCore* parent = nullptr;
    PoolBase* pool = nullptr;

    virtual bool isSequence() const { return false; }
    bool endless() const { return loops < 0; }
    // Delay plus every loop; infinite for endless loops.
    double FullDuration() const;

    // The rarely read settings; `extras()` makes them on first use.
    TweenExtras& extras();
    const TweenExtras* extrasOrNull() const { return extrasInUse ? _extras.get() : nullptr; }

    // Moves the tween to `newPosition` (clamped), rendering its value and running its callbacks; a
    // callback may kill the tween, after which nothing more happens.
    void GotoPosition(double newPosition);
    // GotoPosition(position + deltaTime), with a short way for the usual frame of a started,
    // single-loop tween without callbacks that has not reached its end.
    void Advance(double deltaTime) {
        const double next = position + deltaTime;
        const double sinceDelay = next - delay;
        if (started && !extrasInUse && loops == 1 && sinceDelay >= 0.0 && sinceDelay < duration) {
            position = next;
            Render(0, sinceDelay * inverseDuration);
            return;
        }
        GotoPosition(next);
    }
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

    // The progress of `Render` as the eased value to apply.
    float EasedProgress(int loop, double progress) const {
        const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
        const auto t = static_cast<float>(backwards ? 1.0 - progress : progress);
        return Evaluate(ease, t, shape);
    }

private:
    void RunCallback(std::function<void()> TweenExtras::*callback);

    std::unique_ptr<TweenExtras> _extras;
};

} // namespace Tween
