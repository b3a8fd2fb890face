#include "platform/tween/PathTween.h"

#include <algorithm>

namespace Tween {

void PathTween::Clear() {
    TransformTweenBase::Clear();
    points.clear();
    pathType = PathType::CatmullRom;
    resolution = 10;
    local = true;
    _lengths.clear();
}

Engine::Vector3 PathTween::PointOnSegment(std::size_t segment, float t) const {
    const std::size_t last = points.size() - 1;
    const Engine::Vector3& p1 = points[segment];
    const Engine::Vector3& p2 = points[std::min(segment + 1, last)];
    if (pathType == PathType::Linear) {
        return p1 + (p2 - p1) * t;
    }
    // The end points serve as their own outer neighbours.
    const Engine::Vector3& p0 = points[segment == 0 ? 0 : segment - 1];
    const Engine::Vector3& p3 = points[std::min(segment + 2, last)];
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

void PathTween::Measure() {
    _lengths.clear();
    _samplesPerSegment = pathType == PathType::Linear ? 1 : std::max(1, resolution);
    if (points.size() < 2) {
        return;
    }
    const std::size_t segments = points.size() - 1;
    _lengths.push_back(0.0f);
    Engine::Vector3 previous = points.front();
    float length = 0.0f;
    for (std::size_t s = 0; s < segments; ++s) {
        for (int i = 1; i <= _samplesPerSegment; ++i) {
            const Engine::Vector3 point =
                PointOnSegment(s, static_cast<float>(i) / static_cast<float>(_samplesPerSegment));
            length += Engine::Distance(previous, point);
            _lengths.push_back(length);
            previous = point;
        }
    }
}

Engine::Vector3 PathTween::PointAt(float fraction) const {
    if (points.empty()) {
        return Engine::Vector3(0.0f);
    }
    if (points.size() < 2 || _lengths.size() < 2 || _lengths.back() <= 0.0f) {
        return points.back();
    }
    const float wanted = std::clamp(fraction, 0.0f, 1.0f) * _lengths.back();
    const auto next = std::lower_bound(_lengths.begin() + 1, _lengths.end(), wanted);
    const auto sample = static_cast<std::size_t>(
        std::min(next - _lengths.begin(), static_cast<std::ptrdiff_t>(_lengths.size() - 1)));
    const float before = _lengths[sample - 1];
    const float span = _lengths[sample] - before;
    const float within = span > 0.0f ? (wanted - before) / span : 1.0f;
    const std::size_t index = sample - 1;
    const auto perSegment = static_cast<std::size_t>(_samplesPerSegment);
    const std::size_t segment = index / perSegment;
    const float t = (static_cast<float>(index % perSegment) + within) / static_cast<float>(perSegment);
    return PointOnSegment(segment, t);
}

void PathTween::Startup() {
    Measure();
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
