#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/math/Vector.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Subscription.h"
#include "platform/spline/Curve.h"
#include "platform/spline/SplineTrigger.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Spline {

class SplineRider;

// A path through points given in its object's space, shared by the riders that follow it. A
// Catmull-Rom path is centripetal (no cusps within a segment) and measured with 16 samples a
// segment; a percent is a fraction of the path's length. Its trigger groups hold points that
// riders report as they pass them; each crossing names the rider.
//
// The object's scale is taken as uniform (its largest component) for lengths.
class SplinePath : public Engine::Component {
public:
    static constexpr int kSamplesPerSegment = 16;
    static constexpr float kAlpha = 0.5f;

    std::vector<SplineTriggerGroup> triggerGroups;

    const std::vector<Engine::Vector3>& points() const { return _points; }
    void SetPoints(std::vector<Engine::Vector3> points);
    bool closed() const { return _closed; }
    void SetClosed(bool value);
    CurveType type() const { return _type; }
    void SetType(CurveType value);

    // At least two points.
    bool valid() const { return _points.size() >= 2; }
    // In world units.
    float length() const;
    // The world position and direction of travel at a fraction of the length (clamped to [0, 1]).
    // A path of fewer than two points logs an error naming its object and gives the object's
    // position.
    CurveSample Evaluate(double percent) const;

    // Calls the handler with the rider each time a rider crosses that trigger, in subscription
    // order, until the subscription ends. An unknown trigger logs an error and subscribes nothing.
    using TriggerHandler = std::function<void(SplineRider* const&)>;
    Reactive::Subscription OnTrigger(int group, int trigger, TriggerHandler handler);

    // Authored fields: "points", "closed", "type", "triggerGroups".
    static void Describe(Engine::ClassInfo<SplinePath, Engine::Component>& c);

private:
    friend class SplineRider;

    const Curve& curve() const;
    // Reports a crossing to the trigger's subscribers.
    void Cross(int group, int trigger, SplineRider& rider);

    std::vector<Engine::Vector3> _points;
    bool _closed = false;
    CurveType _type = CurveType::CatmullRom;

    // Made on first use after a change.
    mutable Curve _curve;
    mutable bool _curveDirty = true;
    std::map<std::pair<int, int>, std::unique_ptr<Reactive::Subject<SplineRider*>>> _crossings;
};

} // namespace Spline
