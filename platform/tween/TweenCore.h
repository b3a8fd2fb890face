#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenExtras.h"
#include "platform/tween/TweenTable.h"

#include <cstdint>
#include <memory>

namespace Tween {

class Runner;
class SequenceCore;
class PoolBase;

// The state every tween and sequence shares, owned by a `Runner` and reused from its pools. Code
// outside the library holds `Tweener`, `Sequence` or `Handle` values, never a core. What a frame
// reads (time, delay, duration, ease, flags) lies in the tween's row of the runner's table; the
// core keeps the rest and reaches its row by index.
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

    // Settings and state kept with the core (read seldom, or only by the full way of a frame).
    Runner* runner = nullptr;
    TweenTable* table = nullptr;
    SequenceCore* parent = nullptr;
    PoolBase* pool = nullptr;
    EaseShape shape;
    std::uint32_t generation = 0;
    std::uint32_t row = 0; // in `table`, while the tween lives
    bool alive = false;
    bool relative = false;
    bool extrasInUse = false;
    bool completing = false; // a forced completion is running (its callbacks may ask again)
    LoopType loopType = LoopType::Restart;
    int completedLoops = 0;

    // The state and settings read every frame, in the runner's table (valid while the tween lives;
    // a callback may move the table, so none of these is held across one).
    double& position() const { return TableRow().position; }
    double& inverseDuration() const { return TableRow().inverseDuration; } // set when started
    float& delay() const { return TableRow().delay; }
    float& duration() const { return TableRow().duration; }
    Ease& ease() const { return TableRow().ease; }
    int loops() const { return _loops; } // -1: endless
    // Kept with the core; the row says whether there is more than one.
    void SetLoopCount(int count) {
        _loops = count;
        Set(TweenTable::Repeats, count != 1);
    }
    bool playing() const { return Has(TweenTable::Playing); }
    bool started() const { return Has(TweenTable::Started); }
    bool complete() const { return Has(TweenTable::Complete); }
    bool ignoreTimeScale() const { return Has(TweenTable::IgnoreTimeScale); }
    void SetPlaying(bool on) const { Set(TweenTable::Playing, on); }
    void SetStarted(bool on) const { Set(TweenTable::Started, on); }
    void SetComplete(bool on) const { Set(TweenTable::Complete, on); }
    void SetIgnoreTimeScale(bool on) const { Set(TweenTable::IgnoreTimeScale, on); }
    // Marks the row of a sequence member, or of the killed tween, for the runner.
    void MarkNested() const { Set(TweenTable::Nested, true); }
    void MarkDead() const { Set(TweenTable::Dead, true); }

    virtual bool isSequence() const { return false; }
    bool endless() const { return loops() < 0; }
    // Delay plus every loop; infinite for endless loops.
    double FullDuration() const;

    // The rarely read settings; `extras()` makes them on first use.
    TweenExtras& extras();
    const TweenExtras* extrasOrNull() const { return extrasInUse ? _extras.get() : nullptr; }

    // Moves the tween to `newPosition` (clamped), rendering its value and running its callbacks; a
    // callback may kill the tween, after which nothing more happens.
    void GotoPosition(double newPosition);
    // Shows the start values again without running callbacks (used when a sequence rewinds).
    void RewindToStart();
    // Goes to the end (the end of the current loop when endless) and runs the completion.
    void ForceComplete();

    // Back to the state of a fresh core, callbacks released; called before the core returns to its pool.
    virtual void Clear();

    // Writes the value for an eased progress; `completedLoops` is counted only by incremental loops.
    virtual void Apply(float easedProgress, int incrementalLoops);
    // The table's write for a kind of core: its own `Apply`, reached without a second indirect call.
    template <typename Core>
    static void WriteAs(TweenTable::Row& row, float easedProgress) {
        static_cast<Core&>(*row.core).Core::Apply(easedProgress, 0);
    }

protected:
    // Captures the start values; runs once, when the tween starts.
    virtual void Startup() {}
    // Shows the tween at a loop and a linear progress within it.
    virtual void Render(int loop, double progress);

    // The progress of `Render` as the eased value to apply.
    float EasedProgress(int loop, double progress) const {
        const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
        const auto t = static_cast<float>(backwards ? 1.0 - progress : progress);
        return Evaluate(ease(), t, shape);
    }

private:
    TweenTable::Row& TableRow() const { return table->rows[row]; }
    bool Has(TweenTable::Flag flag) const { return (TableRow().flags & flag) != 0; }
    void Set(TweenTable::Flag flag, bool on) const {
        std::uint16_t& flags = TableRow().flags;
        flags = static_cast<std::uint16_t>(on ? flags | flag : flags & ~flag);
    }

    void RunCallback(std::function<void()> TweenExtras::*callback);

    std::unique_ptr<TweenExtras> _extras;
    int _loops = 1;
};

} // namespace Tween
