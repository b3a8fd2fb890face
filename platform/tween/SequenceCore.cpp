/*
 * Turns a loop number and a progress into a time on the sequence's own timeline and moves the
 * members there. Render plays out the loops passed since the last call, one by one, and
 * MoveMembers brings each member to its local time. `_innerTime` and `_loop` remember where the
 * last render stopped, so calls build on each other. `_members` stays sorted by start, which gives
 * the order of rendering.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>

namespace Tween {

namespace {

// A member whose target or linked object is gone is left alone (it would write into that object).
bool Lost(const TweenCore& member) {
    const TweenExtras* extras = member.extrasOrNull();
    return extras && extras->lost();
}

} // namespace

void SequenceCore::Insert(double time, TweenCore* member) {
    // The first member that starts strictly later, so that members with equal starts keep the
    // order in which they were added.
    const auto place = std::upper_bound(_members.begin(), _members.end(), time,
                                        [](double t, const Member& m) { return t < m.start; });
    _members.insert(place, Member{member, time});
    member->parent = this;
    member->MarkNested();
    const double end = time + member->FullDuration();
    if (end > duration()) {
        duration() = static_cast<float>(end);
    }
    _lastAddedStart = time;
}

// All starts move by the same amount, so the list stays sorted.
void SequenceCore::ShiftMembers(double time) {
    for (Member& member : _members) {
        member.start += time;
    }
    Lengthen(time);
}

void SequenceCore::Clear() {
    TweenCore::Clear();
    _members.clear();
    _lastAddedStart = 0.0;
    _innerTime = 0.0;
    _loop = 0;
}

double SequenceCore::LoopEnd(int loop) const {
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    return backwards ? 0.0 : static_cast<double>(duration());
}

void SequenceCore::Render(int loop, double progress) {
    // A member's callback may kill this sequence. The generation shows that even if the core is
    // already in use again, and the loops below then stop at once.
    const std::uint32_t ownGeneration = generation;
    // Loops passed since the last render: finish each one, then start the next from its beginning
    // (restart loops rewind the members; back-and-forth loops turn round where they are).
    while (_loop < loop) {
        // With duration 2, going from time 1.5 in loop 0 to progress 0.25 of loop 1 moves the
        // members 1.5 to 2, back to 0, then to 0.5. Yoyo skips the rewind and goes from 2 back to
        // 1.5.
        MoveMembers(_innerTime, LoopEnd(_loop));
        if (generation != ownGeneration || !alive) {
            return;
        }
        _innerTime = LoopEnd(_loop);
        ++_loop;
        if (loopType != LoopType::Yoyo) {
            MoveMembers(_innerTime, 0.0);
            _innerTime = 0.0;
        }
    }
    _loop = loop;

    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    const double t = backwards ? 1.0 - progress : progress;
    // The timeline keeps double precision where the sequence itself is not eased.
    const Ease curve = ease();
    const double eased = curve == Ease::Linear ? t : Evaluate(curve, static_cast<float>(t), shape);
    const double innerTarget = eased * duration();
    MoveMembers(_innerTime, innerTarget);
    _innerTime = innerTarget;
}

void SequenceCore::MoveMembers(double from, double to) {
    const std::uint32_t ownGeneration = generation;
    if (to >= from) {
        for (std::size_t i = 0; i < _members.size(); ++i) {
            TweenCore* member = _members[i].core;
            const double start = _members[i].start;
            if (start > to || member->complete() || Lost(*member)) {
                continue;
            }
            member->GotoPosition(to - start);
            if (generation != ownGeneration || !alive) {
                return;
            }
        }
        return;
    }
    for (std::size_t i = _members.size(); i-- > 0;) {
        TweenCore* member = _members[i].core;
        const double start = _members[i].start;
        // A member the timeline has not reached yet has nothing to undo.
        if ((!member->started() && !member->complete() && member->position() <= 0.0) || Lost(*member)) {
            continue;
        }
        // At or before its start a member is rewound fully. Otherwise it moves only if that takes
        // it back: one standing at 1 with start 0 stays put while the timeline goes from 3 to 2.
        if (to <= start) {
            member->RewindToStart();
        } else if (to - start < member->position()) {
            member->GotoPosition(to - start);
        }
        if (generation != ownGeneration || !alive) {
            return;
        }
    }
}

} // namespace Tween
