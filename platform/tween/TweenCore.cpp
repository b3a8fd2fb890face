#include "platform/tween/TweenCore.h"

#include "platform/tween/Runner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tween {

double TweenCore::FullDuration() const {
    if (endless()) {
        return std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(delay) + static_cast<double>(duration) * loops;
}

void TweenCore::GotoPosition(double newPosition) {
    const double full = FullDuration();
    newPosition = std::clamp(newPosition, 0.0, full);
    const bool forward = newPosition >= position;
    position = newPosition;

    const double sinceDelay = newPosition - delay;
    if (sinceDelay < 0.0) {
        if (started && !forward) {
            Render(0, 0.0);
        }
        complete = false;
        return;
    }
    if (!started) {
        started = true;
        if (ease == Ease::Unset) {
            ease = runner ? runner->defaultEase() : Ease::OutQuad;
        }
        Startup();
        if (onStart) {
            const std::uint32_t ownGeneration = generation;
            onStart();
            if (generation != ownGeneration || !alive) {
                return;
            }
        }
    }

    int loop = 0;
    double progress = 1.0;
    if (duration > 0.0f) {
        const double loopsDone = sinceDelay / duration;
        loop = static_cast<int>(std::floor(loopsDone));
        progress = loopsDone - loop;
        if (!endless() && loop >= loops) {
            loop = loops - 1;
            progress = 1.0;
        }
    } else if (!endless()) {
        loop = loops - 1;
    }
    completedLoops = loop;

    const std::uint32_t ownGeneration = generation;
    Render(loop, progress);
    if (generation != ownGeneration || !alive) {
        return;
    }
    if (onUpdate) {
        onUpdate();
        if (generation != ownGeneration || !alive) {
            return;
        }
    }
    const bool reachedEnd = !endless() && newPosition >= full;
    if (reachedEnd && !complete) {
        complete = true;
        if (onComplete) {
            onComplete();
        }
    } else if (!reachedEnd) {
        complete = false;
    }
}

void TweenCore::RewindToStart() {
    if (started) {
        Render(0, 0.0);
    }
    position = 0.0;
    completedLoops = 0;
    complete = false;
}

void TweenCore::ForceComplete() {
    if (!endless()) {
        GotoPosition(FullDuration());
        return;
    }
    // An endless tween ends where its current loop ends.
    const double loopEnd = delay + static_cast<double>(duration) * (completedLoops + 1);
    const int savedLoops = loops;
    loops = completedLoops + 1;
    GotoPosition(loopEnd);
    if (alive) {
        loops = savedLoops;
    }
}

void TweenCore::Clear() {
    id = Id();
    target = nullptr;
    targetLife.reset();
    linkLife.reset();
    delay = 0.0f;
    duration = 0.0f;
    loops = 1;
    loopType = LoopType::Restart;
    ease = Ease::Unset;
    shape = EaseShape();
    ignoreTimeScale = false;
    relative = false;
    onStart = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
    parent = nullptr;
    alive = false;
    playing = false;
    started = false;
    complete = false;
    position = 0.0;
    completedLoops = 0;
}

void TweenCore::Apply(float, int) {}

void TweenCore::Render(int loop, double progress) {
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    const auto t = static_cast<float>(backwards ? 1.0 - progress : progress);
    Apply(Evaluate(ease, t, shape), loopType == LoopType::Incremental ? loop : 0);
}

} // namespace Tween
