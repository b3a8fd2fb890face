#pragma once

#include "platform/tween/TweenCore.h"

#include <vector>

namespace Tween {

// A tween made of other tweens placed at times on its own timeline. Members start (and capture
// their start values) when the sequence's time first reaches them; moving forward renders them in
// timeline order, moving backward (back-and-forth loops, rewinds) in reverse order. Members whose
// target or linked object has been destroyed are skipped.
class SequenceCore final : public TweenCore {
public:
    struct Member {
        TweenCore* core;
        double start;
    };

    bool isSequence() const override { return true; }
    const std::vector<Member>& members() const { return _members; }

    // Places a member at a time of the timeline (after members that start at the same time) and
    // stretches the sequence to cover it.
    void Insert(double time, TweenCore* member);
    // Moves every member later by `time` and lengthens the sequence by it.
    void ShiftMembers(double time);
    void Lengthen(double time) { duration() = static_cast<float>(duration() + time); }
    double lastAddedStart() const { return _lastAddedStart; }
    void SetLastAddedStart(double time) { _lastAddedStart = time; }

    void Clear() override;

protected:
    void Render(int loop, double progress) override;

private:
    void MoveMembers(double from, double to);
    double LoopEnd(int loop) const;

    std::vector<Member> _members;
    double _lastAddedStart = 0.0;
    double _innerTime = 0.0;
    int _loop = 0;
};

} // namespace Tween
