/*
 * Turns a list of points into cubic segments and a table of cumulative chord lengths, then finds
 * places on the curve by fraction of its total length. Build fills three arrays that must stay in
 * step: one entry per segment, and one sample and one length per chord end plus the start. Sample
 * searches the lengths, and the index it finds gives both the chord for the position and the
 * segment and parameter for the direction.
 */
#include "platform/spline/Curve.h"

#include <algorithm>
#include <cmath>

namespace Spline {

namespace {

// The knot interval between two points: their distance to the power alpha.
float KnotInterval(const Engine::Vector3& from, const Engine::Vector3& to, float alpha) {
    return std::pow(Engine::Distance(from, to), alpha);
}

} // namespace

void Curve::Clear() {
    _segments.clear();
    _samples.clear();
    _lengths.clear();
}

Curve::Segment Curve::CatmullRomSegment(const Engine::Vector3& p0, const Engine::Vector3& p1,
                                        const Engine::Vector3& p2, const Engine::Vector3& p3, float alpha) {
    float d1 = KnotInterval(p1, p2, alpha);
    // Equal middle points would make d1 a zero divisor below, so the segment becomes the constant
    // point p1; the negated test catches NaN too. With alpha 0 each interval is 1, even between
    // equal points, and this branch is not taken.
    if (!(d1 > 0.0f)) {
        return Segment{p1, Engine::Vector3(0.0f), Engine::Vector3(0.0f), Engine::Vector3(0.0f)};
    }
    // A repeated neighbour (an open end, or two equal points) takes the middle interval.
    float d0 = KnotInterval(p0, p1, alpha);
    float d2 = KnotInterval(p2, p3, alpha);
    d0 = d0 > 0.0f ? d0 : d1;
    d2 = d2 > 0.0f ? d2 : d1;
    // The tangents at p1 and p2 of the non-uniform curve, scaled to the segment's [0, 1].
    const Engine::Vector3 m1 = d1 * ((p1 - p0) / d0 - (p2 - p0) / (d0 + d1) + (p2 - p1) / d1);
    const Engine::Vector3 m2 = d1 * ((p2 - p1) / d1 - (p3 - p1) / (d1 + d2) + (p3 - p2) / d2);
    // The cubic with p(0) = p1, p(1) = p2 and end slopes m1 and m2: a + b + c + d comes to p2, and
    // b + 2c + 3d to m2.
    return Segment{p1, m1, -3.0f * p1 - 2.0f * m1 + 3.0f * p2 - m2, 2.0f * p1 + m1 - 2.0f * p2 + m2};
}

void Curve::Build(std::span<const Engine::Vector3> points, bool closed, CurveType type, float alpha,
                  int samplesPerSegment) {
    Clear();
    _samplesPerSegment = type == CurveType::Linear ? 1 : std::max(1, samplesPerSegment);
    const std::size_t count = points.size();
    if (count < 2) {
        return;
    }
    const std::size_t segments = closed ? count : count - 1;
    // Four closed points map -1 to 3 and 5 to 1; the second modulo is needed because % keeps the
    // sign of a negative index. Open, -1 becomes 0 and 4 becomes 3.
    auto at = [&](std::ptrdiff_t index) -> const Engine::Vector3& {
        const auto n = static_cast<std::ptrdiff_t>(count);
        if (closed) {
            return points[static_cast<std::size_t>(((index % n) + n) % n)];
        }
        return points[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(index, 0, n - 1))];
    };
    _segments.reserve(segments);
    for (std::size_t s = 0; s < segments; ++s) {
        const auto i = static_cast<std::ptrdiff_t>(s);
        if (type == CurveType::Linear) {
            _segments.push_back(
                Segment{at(i), at(i + 1) - at(i), Engine::Vector3(0.0f), Engine::Vector3(0.0f)});
        } else {
            _segments.push_back(CatmullRomSegment(at(i - 1), at(i), at(i + 1), at(i + 2), alpha));
        }
    }
    // One entry per chord end and one for the start: 3 segments of 16 chords need 49.
    _lengths.reserve(segments * static_cast<std::size_t>(_samplesPerSegment) + 1);
    _samples.reserve(_lengths.capacity());
    _lengths.push_back(0.0f);
    _samples.push_back(_segments.front().a);
    float length = 0.0f;
    const float step = 1.0f / static_cast<float>(_samplesPerSegment);
    for (const Segment& segment : _segments) {
        Engine::Vector3 previous = segment.a;
        for (int i = 1; i <= _samplesPerSegment; ++i) {
            const Engine::Vector3 point = segment.At(static_cast<float>(i) * step);
            length += Engine::Distance(previous, point);
            _lengths.push_back(length);
            _samples.push_back(point);
            previous = point;
        }
    }
}

CurveSample Curve::Sample(float fraction) const {
    if (_segments.empty()) {
        return CurveSample{};
    }
    const float total = _lengths.back();
    const float wanted = std::clamp(fraction, 0.0f, 1.0f) * total;
    // The first sample at or past the wanted length (never the first one).
    const auto next = std::lower_bound(_lengths.begin() + 1, _lengths.end(), wanted);
    const auto sample = static_cast<std::size_t>(
        std::min(next - _lengths.begin(), static_cast<std::ptrdiff_t>(_lengths.size() - 1)));
    const float before = _lengths[sample - 1];
    const float span = _lengths[sample] - before;
    // A chord of no length counts as fully travelled, which avoids dividing by zero.
    const float within = span > 0.0f ? (wanted - before) / span : 1.0f;
    const auto perSegment = static_cast<std::size_t>(_samplesPerSegment);
    const std::size_t index = sample - 1;
    const Segment& segment = _segments[index / perSegment];
    // With 16 chords a segment, sample 21 has index 20: segment 1, chord 4. Halfway along it, t is
    // 4.5 / 16 = 0.28125.
    const float t = (static_cast<float>(index % perSegment) + within) / static_cast<float>(perSegment);
    CurveSample result;
    result.position = Engine::LerpUnclamped(_samples[sample - 1], _samples[sample], within);
    Engine::Vector3 slope = segment.SlopeAt(t);
    if (Engine::SqrMagnitude(slope) < 1e-12f) {
        // A cusp or a point segment: the chord instead.
        slope = _samples[sample] - _samples[sample - 1];
    }
    // If the chord has no length either, the tangent keeps CurveSample's default.
    const float slopeLength = Engine::Magnitude(slope);
    if (slopeLength > 1e-6f) {
        result.tangent = slope / slopeLength;
    }
    return result;
}

} // namespace Spline
