/*
 * Turns a tween's position in time into a loop, a progress within it and the callbacks due, and
 * hands the eased value to the virtual `Apply`. `GotoPosition` is the centre: once the delay has
 * passed it captures the start values through `Startup`, then renders, updates and completes in
 * that order. A callback may kill the tween and free its core for reuse, so `alive` and
 * `generation` tell whether the core still holds the same tween.
 */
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
    return static_cast<double>(delay()) + static_cast<double>(duration()) * loops();
}

TweenExtras& TweenCore::extras() {
    if (!_extras) {
        _extras = std::make_unique<TweenExtras>();
    }
    // `Clear` keeps the allocated object, so a reused core only has to switch it on again.
    if (!extrasInUse) {
        extrasInUse = true;
        Set(TweenTable::HasExtras, true);
    }
    return *_extras;
}

void TweenCore::RunCallback(std::function<void()> TweenExtras::*callback) {
    if (!extrasInUse || !(_extras.get()->*callback)) {
        return;
    }
    // Taken out of the core while it runs: the callback may set another in its place, or kill the
    // tween, whose core is then cleared for reuse.
    std::function<void()> run = std::move(_extras.get()->*callback);
    _extras.get()->*callback = nullptr;
    const std::uint32_t ownGeneration = generation;
    run();
    std::function<void()>& slot = _extras.get()->*callback;
    // Put back only if this is still the same tween and its slot is empty; a callback set during
    // the run wins.
    if (alive && generation == ownGeneration && extrasInUse && !slot) {
        slot = std::move(run);
    }
}

void TweenCore::GotoPosition(double newPosition) {
    const double full = FullDuration();
    newPosition = std::clamp(newPosition, 0.0, full);
    const bool forward = newPosition >= position();
    position() = newPosition;

    const double sinceDelay = newPosition - delay();
    if (sinceDelay < 0.0) {
        // Stepping back into the delay shows the start values again; moving forward through it
        // writes nothing.
        if (started() && !forward) {
            Render(0, 0.0);
        }
        SetComplete(false);
        return;
    }
    const std::uint32_t ownGeneration = generation;
    const auto gone = [this, ownGeneration] { return generation != ownGeneration || !alive; };
    if (!started()) {
        SetStarted(true);
        if (ease() == Ease::Unset) {
            ease() = runner ? runner->defaultEase() : Ease::OutQuad;
        }
        inverseDuration() = duration() > 0.0f ? 1.0 / duration() : 0.0;
        Startup();
        RunCallback(&TweenExtras::onStart);
        if (gone()) {
            return;
        }
    }

    const bool reachedEnd = !endless() && newPosition >= full;
    const int loopCount = loops();
    const double loopLength = duration();
    int loop = 0;
    double progress = 1.0;
    if (reachedEnd) {
        loop = loopCount - 1;
    } else if (loopLength > 0.0) {
        if (loopCount == 1) {
            progress = sinceDelay * inverseDuration();
        } else {
            // With a delay of 0.5 and 3 loops of 2, position 5.5 lies 5 past the delay: 2.5 loops
            // are done, so loop 2 is at progress 0.5.
            const double loopsDone = sinceDelay / loopLength;
            loop = static_cast<int>(std::floor(loopsDone));
            progress = loopsDone - loop;
            // Rounding in the division can reach the loop count just short of the end.
            if (!endless() && loop >= loopCount) {
                loop = loopCount - 1;
                progress = 1.0;
            }
        }
    }
    completedLoops = loop;

    Render(loop, progress);
    if (extrasInUse) {
        if (gone()) {
            return;
        }
        RunCallback(&TweenExtras::onUpdate);
        if (gone()) {
            return;
        }
    }
    // The flag keeps `onComplete` from repeating while the tween stays at its end; moving back
    // clears it.
    if (reachedEnd && !complete()) {
        SetComplete(true);
        RunCallback(&TweenExtras::onComplete);
    } else if (!reachedEnd) {
        SetComplete(false);
    }
}

void TweenCore::RewindToStart() {
    if (started()) {
        Render(0, 0.0);
    }
    position() = 0.0;
    completedLoops = 0;
    SetComplete(false);
}

void TweenCore::ForceComplete() {
    if (!endless()) {
        GotoPosition(FullDuration());
        return;
    }
    // An endless tween ends where its current loop ends.
    const double loopEnd = delay() + static_cast<double>(duration()) * (completedLoops + 1);
    const int savedLoops = loops();
    // A finite count gives `GotoPosition` an end to reach: with 3 loops completed it becomes 4,
    // and loop 3 is shown at progress 1.
    SetLoopCount(completedLoops + 1);
    GotoPosition(loopEnd);
    // `SetLoopCount` also writes to the table row, which a cleared core no longer has.
    if (alive) {
        SetLoopCount(savedLoops);
    }
}

void TweenCore::Clear() {
    alive = false;
    _loops = 1;
    completedLoops = 0;
    loopType = LoopType::Restart;
    completing = false;
    relative = false;
    shape = EaseShape();
    parent = nullptr;
    table = nullptr;
    row = 0;
    if (extrasInUse) {
        _extras->Clear();
        extrasInUse = false;
    }
}

void TweenCore::Apply(float, int) {}

void TweenCore::Render(int loop, double progress) {
    Apply(EasedProgress(loop, progress), loopType == LoopType::Incremental ? loop : 0);
}

} // namespace Tween
