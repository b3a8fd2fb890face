#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/reactive/Subject.h"
#include "platform/spline/SplinePath.h"

#include <cstdint>

namespace Spline {

enum class Wrap { Clamp, Loop };

// Moves its object along a path. While `follow` is on it travels `followSpeed` world units per
// second of scaled time in its Update; the triggers it passes are reported in path order (one at
// the very end on arrival), then the end: with Clamp it stays at the end (and reports it once),
// with Loop it goes round again, keeping the overshoot, and reports the end once a lap. The reports
// come after the move; one that moves the rider drops the rest of that step's reports. Jumps
// (Restart, SetPercent, Advance) report nothing. A negative speed travels backwards, reporting the
// triggers it passes but no end.
class SplineRider : public Engine::Behaviour {
public:
    Engine::Ref<SplinePath> path;
    bool follow = true;
    float followSpeed = 1.0f;
    Wrap wrap = Wrap::Clamp;
    // Turns the object to face along the path.
    bool applyRotation = true;
    // Heard with the rider when it reaches the end.
    Reactive::Subject<SplineRider*> onEndReached;

    double percent() const { return _percent; }
    // Starts over at p (0 by default), placing the object there.
    void Restart(double p = 0.0);
    // Jumps to p, or by dp; Clamp keeps the result in [0, 1], Loop wraps it.
    void SetPercent(double p);
    void Advance(double dp);

    // Authored fields: "path", "follow", "followSpeed", "wrap", "applyRotation", "percent".
    static void Describe(Engine::ClassInfo<SplineRider, Engine::Behaviour>& c);

protected:
    void Update() override;

private:
    // The path when it can be ridden; otherwise logs (when following, once while it lasts) and gives
    // nullptr.
    SplinePath* UsablePath(bool quiet);
    void Jump(double to);
    void Place(SplinePath& ridden);
    void ReportForward(SplinePath& ridden, double from, double to, std::uint64_t move);
    void ReportBackward(SplinePath& ridden, double from, double to, std::uint64_t move);

    double _percent = 0.0;
    // Counts the rider's moves: a report that moved it ends the reports of the move before.
    std::uint64_t _moves = 0;
    // What the rider last logged while following, so that a lasting fault is logged once.
    enum class Complaint { None, Speed, Path };
    Complaint _complaint = Complaint::None;
};

} // namespace Spline
