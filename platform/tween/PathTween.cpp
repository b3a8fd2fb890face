/*
 * Builds a curve through the points when the tween starts, then turns eased progress into a place
 * on that curve and writes it to the transform.
 */
#include "platform/tween/PathTween.h"

namespace Tween {

void PathTween::Clear() {
    TransformTweenBase::Clear();
    points.clear();
    pathType = PathType::CatmullRom;
    resolution = 10;
    local = true;
    _curve.Clear();
}

Engine::Vector3 PathTween::PointAt(float fraction) const {
    if (points.empty()) {
        return Engine::Vector3(0.0f);
    }
    // Covers a curve that Startup has not built yet and one without length, such as points that
    // all coincide: the answer is then the last point.
    if (!_curve.valid() || _curve.length() <= 0.0f) {
        return points.back();
    }
    return _curve.PointAt(fraction);
}

void PathTween::Startup() {
    const auto type =
        pathType == PathType::Linear ? Spline::CurveType::Linear : Spline::CurveType::CatmullRom;
    _curve.Build(points, false, type, 0.0f, resolution);
}

void PathTween::Apply(float easedProgress, int) {
    Engine::Transform* t = liveTransform();
    if (!t || points.empty()) {
        return;
    }
    const Engine::Vector3 place = PointAt(easedProgress);
    if (local) {
        t->SetLocalPosition(place);
    } else {
        t->SetPosition(place);
    }
}

} // namespace Tween
