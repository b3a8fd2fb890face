/*
 * Keeps a path's points in object space and answers in world space. The setters only mark the
 * curve dirty, and curve() rebuilds it at the next read, so several changes in a row cost one
 * build. Crossings take a separate way: OnTrigger makes a Subject for a trigger at its first
 * subscription, and Cross passes the rider to it.
 */
#include "platform/spline/SplinePath.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Matrix.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace Spline {

namespace {

// The absolute value lets a mirrored axis count by its size: a scale of (-2, 1, 1) gives 2.
float UniformScale(const Engine::Transform& transform) {
    const Engine::Vector3 scale = glm::abs(transform.lossyScale());
    return std::max({scale.x, scale.y, scale.z});
}

} // namespace

void SplinePath::SetPoints(std::vector<Engine::Vector3> points) {
    _points = std::move(points);
    _curveDirty = true;
}

void SplinePath::SetClosed(bool value) {
    _closed = value;
    _curveDirty = true;
}

void SplinePath::SetType(CurveType value) {
    _type = value;
    _curveDirty = true;
}

const Curve& SplinePath::curve() const {
    if (_curveDirty) {
        _curve.Build(_points, _closed, _type, kAlpha, kSamplesPerSegment);
        _curveDirty = false;
    }
    return _curve;
}

float SplinePath::length() const {
    return curve().length() * UniformScale(*transform());
}

CurveSample SplinePath::Evaluate(double percent) const {
    const Curve& shape = curve();
    if (!shape.valid()) {
        Log::Error(Log::Format("SplinePath {0} has fewer than two points", name()));
        return CurveSample{transform()->position(), transform()->forward()};
    }
    const CurveSample local = shape.Sample(static_cast<float>(percent));
    const Engine::Matrix4x4 toWorld = transform()->localToWorldMatrix();
    CurveSample world;
    world.position = Engine::MultiplyPoint(toWorld, local.position);
    const Engine::Vector3 direction = Engine::MultiplyVector(toWorld, local.tangent);
    // The object's scale can change the vector's length, so it is made a unit again; one flattened
    // to almost nothing gives way to the object's forward.
    const float length = Engine::Magnitude(direction);
    world.tangent = length > 1e-6f ? direction / length : transform()->forward();
    return world;
}

Reactive::Subscription SplinePath::OnTrigger(int group, int trigger, TriggerHandler handler) {
    // The order matters: the group must be known to be in range before it indexes triggerGroups.
    const bool known =
        group >= 0 && static_cast<std::size_t>(group) < triggerGroups.size() && trigger >= 0 &&
        static_cast<std::size_t>(trigger) < triggerGroups[static_cast<std::size_t>(group)].triggers.size();
    if (!known) {
        Log::Error(Log::Format("SplinePath {0} has no trigger {1} in group {2}", name(), trigger, group));
        return Reactive::Subscription();
    }
    // Handlers are keyed by index, so after triggerGroups is reordered they hear whichever trigger
    // then has that index.
    auto& subject = _crossings[{group, trigger}];
    if (!subject) {
        subject = std::make_unique<Reactive::Subject<SplineRider*>>();
    }
    return subject->Subscribe(std::move(handler));
}

void SplinePath::Cross(int group, int trigger, SplineRider& rider) {
    // Uses find, since operator[] would add an empty pointer for a trigger without subscribers.
    const auto found = _crossings.find({group, trigger});
    if (found != _crossings.end()) {
        found->second->OnNext(&rider);
    }
}

} // namespace Spline
