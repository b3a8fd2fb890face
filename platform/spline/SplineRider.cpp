/*
 * Moves an object along a SplinePath and reports the triggers and the end it passes. Update turns
 * speed and time into a new percent, places the object, then walks the covered stretch lap by lap,
 * with NextTrigger choosing each crossing and the path's Cross delivering it. Jumps share Place
 * but skip the reports. The new position is stored before a handler runs, and a change in _moves
 * tells the report loops that a handler moved the rider.
 */
#include "platform/spline/SplineRider.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace Spline {

namespace {

// A trigger's place in path order: by percent, then group, then index.
struct TriggerKey {
    double percent;
    int group;
    int index;

    // Group and index break ties, so two triggers at the same percent still have an order and
    // neither hides the other.
    bool operator<(const TriggerKey& other) const {
        return std::tie(percent, group, index) < std::tie(other.percent, other.group, other.index);
    }
};

// The enabled trigger that comes next in path order after `after` (the first when there is none) and
// lies on the lap within (low, high] going forward, or within [low, high) going backward, where the
// order is reversed.
std::optional<TriggerKey> NextTrigger(const SplinePath& path, double lap, double low, double high,
                                      bool forward, const std::optional<TriggerKey>& after) {
    // Each call scans the groups afresh and keeps only a key between calls, so a handler may edit
    // triggerGroups while a step is being reported.
    std::optional<TriggerKey> best;
    for (std::size_t g = 0; g < path.triggerGroups.size(); ++g) {
        const auto& triggers = path.triggerGroups[g].triggers;
        for (std::size_t i = 0; i < triggers.size(); ++i) {
            if (!triggers[i].enabled) {
                continue;
            }
            const TriggerKey key{std::clamp(triggers[i].percent, 0.0, 1.0), static_cast<int>(g),
                                 static_cast<int>(i)};
            // Laps are laid end to end: on lap 1 a trigger at 0.25 lies at 1.25.
            const double at = lap + key.percent;
            // The starting side is left out and the arriving side included. Going from 0.2 to 0.5
            // and then to 0.8, a trigger at 0.5 is reported by the first step and not again by the
            // second.
            const bool inside = forward ? (low < at && at <= high) : (low <= at && at < high);
            if (!inside) {
                continue;
            }
            // The strict comparison also skips `after` itself, so the caller's loop moves on and
            // ends.
            if (after && (forward ? !(*after < key) : !(key < *after))) {
                continue;
            }
            if (!best || (forward ? key < *best : *best < key)) {
                best = key;
            }
        }
    }
    return best;
}

} // namespace

// When quiet, a missing path is passed over without a log, and a path with too few points is
// logged only if _complaint is not already Path. Direct calls log each time and leave _complaint
// alone.
SplinePath* SplineRider::UsablePath(bool quiet) {
    SplinePath* ridden = path.get();
    if (ridden == nullptr) {
        if (!quiet) {
            Log::Error(Log::Format("SplineRider {0} has no path", name()));
        }
        return nullptr;
    }
    if (!ridden->valid()) {
        if (!quiet || _complaint != Complaint::Path) {
            Log::Error(Log::Format("SplineRider {0}: the path {1} has fewer than two points", name(),
                                   ridden->name()));
        }
        if (quiet) {
            _complaint = Complaint::Path;
        }
        return nullptr;
    }
    return ridden;
}

void SplineRider::Restart(double p) {
    Jump(p);
}

void SplineRider::SetPercent(double p) {
    Jump(p);
}

void SplineRider::Advance(double dp) {
    Jump(_percent + dp);
}

void SplineRider::Jump(double to) {
    if (!std::isfinite(to)) {
        Log::Error(Log::Format("SplineRider {0}: the percent {1} is not a finite number", name(), to));
        return;
    }
    SplinePath* ridden = UsablePath(false);
    if (ridden == nullptr) {
        return;
    }
    // Loop keeps the fractional part: 1.25 becomes 0.25, -0.25 becomes 0.75, and exactly 1 becomes
    // 0.
    _percent = wrap == Wrap::Loop ? to - std::floor(to) : std::clamp(to, 0.0, 1.0);
    ++_moves;
    Place(*ridden);
}

void SplineRider::Place(SplinePath& ridden) {
    const CurveSample sample = ridden.Evaluate(_percent);
    Engine::Transform& placement = *transform();
    if (applyRotation) {
        placement.SetPositionAndRotation(sample.position, Engine::Quaternion::LookRotation(sample.tangent));
    } else {
        placement.SetPosition(sample.position);
    }
}

void SplineRider::Update() {
    if (!follow) {
        return;
    }
    const float deltaTime = sceneObject()->world().clock().deltaTime;
    if (!(deltaTime > 0.0f)) {
        return;
    }
    if (!std::isfinite(followSpeed)) {
        if (_complaint != Complaint::Speed) {
            Log::Error(Log::Format("SplineRider {0}: the follow speed {1} is not a finite number", name(),
                                   followSpeed));
        }
        _complaint = Complaint::Speed;
        return;
    }
    SplinePath* ridden = UsablePath(true);
    if (ridden == nullptr) {
        return;
    }
    // Speed and path are both usable here, so a fault that comes back later is logged again.
    _complaint = Complaint::None;
    const double length = ridden->length();
    if (!(length > 0.0) || followSpeed == 0.0f) {
        return;
    }
    const double from = _percent;
    // World units divided by the path's world length give a fraction: speed 2 for 0.5 seconds on a
    // length of 8 adds 0.125.
    double to = from + static_cast<double>(followSpeed) * static_cast<double>(deltaTime) / length;
    if (wrap == Wrap::Clamp) {
        to = std::clamp(to, 0.0, 1.0);
    }
    // A clamped rider resting at the end stops here on later updates, which is why the end is
    // reported once.
    if (to == from) {
        return;
    }
    // Only the stored percent is wrapped; `to` stays unwrapped so that the reports can tell how
    // many laps were passed.
    _percent = wrap == Wrap::Loop ? to - std::floor(to) : to;
    const std::uint64_t move = ++_moves;
    Place(*ridden);
    if (to > from) {
        ReportForward(*ridden, from, to, move);
    } else {
        ReportBackward(*ridden, from, to, move);
    }
}

void SplineRider::ReportForward(SplinePath& ridden, double from, double to, std::uint64_t move) {
    // From 0.9 to 1.2, lap 0 gives the triggers after 0.9 and then the end, and lap 1 those up to
    // 0.2.
    for (double lap = std::floor(from); lap < to; lap += 1.0) {
        std::optional<TriggerKey> crossed;
        while ((crossed = NextTrigger(ridden, lap, from, to, true, crossed))) {
            ridden.Cross(crossed->group, crossed->index, *this);
            if (_moves != move) {
                return;
            }
        }
        // Comes after the lap's triggers, so one at percent 1 is heard before the end.
        if (from < lap + 1.0 && lap + 1.0 <= to) {
            onEndReached.OnNext(this);
            if (_moves != move) {
                return;
            }
        }
    }
}

void SplineRider::ReportBackward(SplinePath& ridden, double from, double to, std::uint64_t move) {
    // From 0.1 to -0.2, lap 0 covers the way down to 0, and lap -1 the rest, where a trigger at
    // 0.9 lies at -0.1. Starting exactly at 0 goes straight to lap -1.
    for (double lap = std::ceil(from) - 1.0; lap + 1.0 > to; lap -= 1.0) {
        std::optional<TriggerKey> crossed;
        while ((crossed = NextTrigger(ridden, lap, to, from, false, crossed))) {
            ridden.Cross(crossed->group, crossed->index, *this);
            if (_moves != move) {
                return;
            }
        }
    }
}

} // namespace Spline
