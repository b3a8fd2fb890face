/*
 * Carries out what handles promise by resolving the core anew on each call and passing the work to
 * the core or its runner. A null core gives a neutral answer or no action. The playback controls
 * also stop at tweens that have a parent. The sequence builders first ask the runner to nest the
 * member and only then place it on the timeline, so a refused member changes nothing.
 */
#include "platform/tween/Handle.h"

#include "platform/log/Log.h"
#include "platform/tween/Runner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tween {

// The generation is copied now and compared by core() later, which is how a handle notices that
// its core was reused. For a null core the alive flag stays null too; core() tests _core first and
// never reads it.
Handle::Handle(TweenCore* core)
    : _core(core)
    , _generation(core ? core->generation : 0)
    , _runnerAlive(core ? core->runner->alive() : nullptr) {}

bool Handle::IsPlaying() const {
    const TweenCore* c = core();
    return c && c->playing() && !c->complete();
}

bool Handle::IsComplete() const {
    const TweenCore* c = core();
    return c && c->complete();
}

bool Handle::IsNested() const {
    const TweenCore* c = core();
    return c && c->parent;
}

float Handle::Elapsed(bool includeLoops) const {
    const TweenCore* c = core();
    if (!c) {
        return 0.0f;
    }
    // The position includes the delay, so it is below zero after the subtraction while the tween
    // still waits.
    const double played = std::max(0.0, c->position() - c->delay());
    const double loopLength = c->duration();
    if (includeLoops || loopLength <= 0.0) {
        return static_cast<float>(played);
    }
    // With loops of 2 seconds, 5 seconds played and 2 loops completed, this gives 1.
    const double withinLoop = played - loopLength * c->completedLoops;
    return static_cast<float>(std::clamp(withinLoop, 0.0, loopLength));
}

float Handle::Duration(bool includeLoops) const {
    const TweenCore* c = core();
    if (!c) {
        return 0.0f;
    }
    if (!includeLoops) {
        return c->duration();
    }
    // Must come before the multiplication: SetLoops passes -1 for endless, which is no usable
    // factor.
    if (c->endless()) {
        return std::numeric_limits<float>::infinity();
    }
    return c->duration() * static_cast<float>(c->loops());
}

int Handle::CompletedLoops() const {
    const TweenCore* c = core();
    return c ? c->completedLoops : 0;
}

void Handle::Pause() {
    if (TweenCore* c = core(); c && !c->parent) {
        c->SetPlaying(false);
    }
}

void Handle::Play() {
    if (TweenCore* c = core(); c && !c->parent) {
        c->SetPlaying(true);
    }
}

void Handle::Rewind() {
    if (TweenCore* c = core(); c && !c->parent) {
        c->RewindToStart();
        // Checked again because the tween may no longer be alive after the rewind; a dead core
        // must not have its playing state changed.
        if (c->alive) {
            c->SetPlaying(false);
        }
    }
}

void Handle::Restart() {
    if (TweenCore* c = core(); c && !c->parent) {
        c->RewindToStart();
        if (c->alive) {
            c->SetPlaying(true);
        }
    }
}

// The same as Kill(true).
void Handle::Complete() {
    if (TweenCore* c = core(); c && !c->parent) {
        c->runner->KillCore(*c, true);
    }
}

void Handle::Kill(bool complete) {
    if (TweenCore* c = core(); c && !c->parent) {
        c->runner->KillCore(*c, complete);
    }
}

Sequence& Sequence::Append(const Handle& member) {
    // The cast is unchecked: a Sequence handle must only ever be built from a SequenceCore.
    SequenceCore* sequence = static_cast<SequenceCore*>(core());
    TweenCore* added = member.core();
    if (sequence && added && sequence->runner->Nest(*sequence, *added)) {
        sequence->Insert(sequence->duration(), added);
    }
    return *this;
}

Sequence& Sequence::Join(const Handle& member) {
    SequenceCore* sequence = static_cast<SequenceCore*>(core());
    TweenCore* added = member.core();
    if (sequence && added && sequence->runner->Nest(*sequence, *added)) {
        // Uses the start of the latest addition, not its end, so several joins in a row all begin
        // together.
        sequence->Insert(sequence->lastAddedStart(), added);
    }
    return *this;
}

Sequence& Sequence::Insert(float time, const Handle& member) {
    SequenceCore* sequence = static_cast<SequenceCore*>(core());
    TweenCore* added = member.core();
    if (sequence && added && sequence->runner->Nest(*sequence, *added)) {
        // Negative times, and NaN, which fails the comparison, become 0.
        sequence->Insert(time > 0.0f ? time : 0.0f, added);
    }
    return *this;
}

Sequence& Sequence::Prepend(const Handle& member) {
    SequenceCore* sequence = static_cast<SequenceCore*>(core());
    TweenCore* added = member.core();
    if (sequence && added && sequence->runner->Nest(*sequence, *added)) {
        // Shift first: inserting before the shift would move the new member along with the others.
        sequence->ShiftMembers(added->FullDuration());
        sequence->Insert(0.0, added);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* sequence = static_cast<SequenceCore*>(core());
        sequence && !sequence->started() && seconds > 0.0f) {
        // Recorded before the timeline grows. With a duration of 3, a following Join starts at 3,
        // alongside the interval and not after it.
        sequence->SetLastAddedStart(sequence->duration());
        sequence->Lengthen(seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* sequence = static_cast<SequenceCore*>(core());
        sequence && !sequence->started() && seconds > 0.0f) {
        sequence->ShiftMembers(seconds);
        // The new interval now counts as the latest addition, so a following Join starts at 0.
        sequence->SetLastAddedStart(0.0);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    SequenceCore* sequence = static_cast<SequenceCore*>(core());
    return sequence ? InsertCallback(sequence->duration(), std::move(callback)) : *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    SequenceCore* sequence = static_cast<SequenceCore*>(core());
    if (!sequence || !callback) {
        return *this;
    }
    // Refused before the delayed call below is created, so no call is left outside the sequence.
    if (sequence->started() || sequence->position() > 0.0) {
        Log::Error("Tween: a sequence that has started cannot take new members");
        return *this;
    }
    // The callback becomes a tween of its own, so Insert can nest and place it like any other
    // member.
    Tweener call = sequence->runner->DelayedCall(0.0f, std::move(callback), false);
    return Insert(time, call);
}

} // namespace Tween
