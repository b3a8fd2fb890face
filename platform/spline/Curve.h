#pragma once

#include "platform/engine/math/Vector.h"

#include <span>
#include <vector>

namespace Spline {

enum class CurveType { Linear, CatmullRom };

// A point of a curve and the unit direction of travel there.
struct CurveSample {
    Engine::Vector3 position{0.0f};
    Engine::Vector3 tangent{0.0f, 0.0f, 1.0f};
};

// A curve through a list of points, read by the fraction of its length. Catmull-Rom curves pass
// through every point; alpha chooses the knot spacing (0 uniform, 0.5 centripetal: no cusps or
// self-crossings within a segment). An open curve's end points serve as their own outer
// neighbours; a closed one runs from the last point back to the first. Each segment is measured
// with samplesPerSegment chords (one for linear curves): positions run along those chords, so that
// equal steps of the fraction are equal steps of distance; directions are the curve's own.
class Curve {
public:
    // Makes the curve again; the storage is reused, so rebuilding a curve of the same size
    // allocates nothing.
    void Build(std::span<const Engine::Vector3> points, bool closed, CurveType type, float alpha,
               int samplesPerSegment);
    void Clear();

    // At least two points.
    bool valid() const { return !_segments.empty(); }
    float length() const { return _lengths.empty() ? 0.0f : _lengths.back(); }
    // The point at a fraction of the length (clamped to [0, 1]); an invalid curve gives zero.
    CurveSample Sample(float fraction) const;
    Engine::Vector3 PointAt(float fraction) const { return Sample(fraction).position; }

private:
    // p(t) = a + b t + c t^2 + d t^3 for t in [0, 1].
    struct Segment {
        Engine::Vector3 a{0.0f};
        Engine::Vector3 b{0.0f};
        Engine::Vector3 c{0.0f};
        Engine::Vector3 d{0.0f};

        Engine::Vector3 At(float t) const { return a + (b + (c + d * t) * t) * t; }
        Engine::Vector3 SlopeAt(float t) const { return b + (2.0f * c + 3.0f * d * t) * t; }
    };

    static Segment CatmullRomSegment(const Engine::Vector3& p0, const Engine::Vector3& p1,
                                     const Engine::Vector3& p2, const Engine::Vector3& p3, float alpha);

    std::vector<Segment> _segments;
    // The curve's point at each sample.
    std::vector<Engine::Vector3> _samples;
    // Cumulative length at each sample: sample i of segment s is at s * _samplesPerSegment + i.
    std::vector<float> _lengths;
    int _samplesPerSegment = 1;
};

} // namespace Spline
