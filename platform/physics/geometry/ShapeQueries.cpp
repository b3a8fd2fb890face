/*
 * Answers nearest-point, containment and overlap questions about spheres, boxes and capsules.
 * Where a sphere or capsule takes part, overlap comes down to the distance from its centre or axis
 * segment to the other shape, compared with the radius; two boxes go through a separating-axis
 * test. Box work is mostly done in the box's own space, where its faces line up with the axes.
 * Distances stay squared where possible to save square roots, and no state is kept between calls.
 */
#include "platform/physics/geometry/ShapeQueries.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Physics {

namespace {

// The segment functions compare this with squared lengths, where it stands for a length of about
// 0.0003; SegmentTouchesBox compares it with a plain coordinate difference.
constexpr float kEpsilon = 1e-7f;

Vec3 ToBoxSpace(const Box& box, const Vec3& point) {
    // The transpose undoes the rotation because the columns are orthonormal.
    return glm::transpose(box.rotation) * (point - box.center);
}

Vec3 FromBoxSpace(const Box& box, const Vec3& local) {
    return box.rotation * local + box.center;
}

Vec3 ClosestPointOnBox(const Box& box, const Vec3& point) {
    // Clamping each coordinate on its own gives the nearest point and leaves inner points
    // unchanged: with half extents (1, 1, 1), local (3, 0.5, -2) becomes (1, 0.5, -1).
    Vec3 local = glm::clamp(ToBoxSpace(box, point), -box.halfExtents, box.halfExtents);
    return FromBoxSpace(box, local);
}

float DistanceSquared(const Vec3& a, const Vec3& b) {
    Vec3 d = a - b;
    return glm::dot(d, d);
}

// Whether segment a-b crosses the box (slab test in the box's space).
bool SegmentTouchesBox(const Box& box, const Vec3& a, const Vec3& b) {
    Vec3 start = ToBoxSpace(box, a);
    Vec3 delta = ToBoxSpace(box, b) - start;
    // Starting from 0 and 1 instead of infinities limits the test to the segment, not the line
    // through it.
    float enter = 0.0f;
    float exit = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        float extent = box.halfExtents[axis];
        // With almost no movement along this axis the division would be useless; the start alone
        // decides whether the segment is between the two faces.
        if (std::fabs(delta[axis]) < kEpsilon) {
            if (start[axis] < -extent || start[axis] > extent) {
                return false;
            }
            continue;
        }
        float t0 = (-extent - start[axis]) / delta[axis];
        float t1 = (extent - start[axis]) / delta[axis];
        enter = std::max(enter, std::min(t0, t1));
        exit = std::min(exit, std::max(t0, t1));
        if (enter > exit) {
            return false;
        }
    }
    return true;
}

float SegmentBoxDistanceSquared(const Box& box, const Vec3& a, const Vec3& b) {
    // The search below only approximates the nearest parameter, so a crossing segment could be
    // given a small distance above zero. Testing for the crossing first makes that case exactly
    // zero.
    if (SegmentTouchesBox(box, a, b)) {
        return 0.0f;
    }
    float t = ClosestSegmentParameterToBox(box, a, b);
    Vec3 onSegment = a + (b - a) * t;
    return DistanceSquared(onSegment, ClosestPointOnBox(box, onSegment));
}

// Separating-axis test of two oriented boxes.
bool BoxesOverlap(const Box& a, const Box& b) {
    Vec3 axesA[3] = {a.Axis(0), a.Axis(1), a.Axis(2)};
    Vec3 axesB[3] = {b.Axis(0), b.Axis(1), b.Axis(2)};
    Vec3 offset = b.center - a.center;
    auto separated = [&](const Vec3& axis) {
        float lengthSquared = glm::dot(axis, axis);
        // Nearly parallel edges have a cross product close to zero, which gives no usable
        // direction. Such an axis is passed over and the others decide.
        if (lengthSquared < 1e-10f) {
            return false;
        }
        float reachA = 0.0f;
        float reachB = 0.0f;
        for (int i = 0; i < 3; ++i) {
            // Sums each box's half size projected on the axis. The axis needs no normalizing,
            // since its length scales both sides of the comparison alike.
            reachA += std::fabs(glm::dot(axis, axesA[i])) * a.halfExtents[i];
            reachB += std::fabs(glm::dot(axis, axesB[i])) * b.halfExtents[i];
        }
        // The strict comparison makes boxes that just touch count as overlapping.
        return std::fabs(glm::dot(offset, axis)) > reachA + reachB;
    };
    // One separating axis is enough to prove the boxes apart. The six face normals are tried
    // first, then the nine cross products of edge directions, which catch boxes that pass edge to
    // edge.
    for (int i = 0; i < 3; ++i) {
        if (separated(axesA[i]) || separated(axesB[i])) {
            return false;
        }
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (separated(glm::cross(axesA[i], axesB[j]))) {
                return false;
            }
        }
    }
    return true;
}

bool SphereOverlaps(const Sphere& sphere, const Shape& other) {
    // For a centre inside the other shape ClosestPoint returns the centre itself, so the distance
    // is zero and the test succeeds.
    return DistanceSquared(ClosestPoint(other, sphere.center), sphere.center) <=
           sphere.radius * sphere.radius;
}

} // namespace

Vec3 ClosestPointOnSegment(const Vec3& point, const Vec3& a, const Vec3& b, float* t) {
    Vec3 ab = b - a;
    float lengthSquared = glm::dot(ab, ab);
    // A segment too short to divide by is treated as the point a, with parameter 0.
    float along =
        lengthSquared < kEpsilon ? 0.0f : std::clamp(glm::dot(point - a, ab) / lengthSquared, 0.0f, 1.0f);
    if (t != nullptr) {
        *t = along;
    }
    return a + ab * along;
}

void ClosestPointsOfSegments(const Vec3& p0, const Vec3& p1, const Vec3& q0, const Vec3& q1, Vec3& onP,
                             Vec3& onQ) {
    Vec3 d1 = p1 - p0;
    Vec3 d2 = q1 - q0;
    Vec3 r = p0 - q0;
    float a = glm::dot(d1, d1);
    float e = glm::dot(d2, d2);
    float f = glm::dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    // s runs along p and t along q. Segments of nearly no length are handled apart, because a and
    // e are divisors below.
    if (a < kEpsilon && e < kEpsilon) {
        onP = p0;
        onQ = q0;
        return;
    }
    if (a < kEpsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = glm::dot(d1, r);
        if (e < kEpsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = glm::dot(d1, d2);
            // This equals a * e times the squared sine of the angle between the segments, so
            // comparing it with a * e tests the angle regardless of the lengths.
            float denominator = a * e - b * b;
            // Parallel segments: take the middle of the overlapping stretch so the result is stable.
            if (denominator > kEpsilon * a * e) {
                s = std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f);
            } else {
                // lo and hi are the projections of q0 and q1 on p. For p from x = 0 to 4 and q
                // from x = 2 to 6 beside it, a = b = 16 and c = -8, so lo = 0.5, hi = 1 and s =
                // 0.75; t becomes 0.25, and both points lie at x = 3.
                float lo = std::clamp(-c / a, 0.0f, 1.0f);
                float hi = std::clamp((b - c) / a, 0.0f, 1.0f);
                s = 0.5f * (std::min(lo, hi) + std::max(lo, hi));
            }
            // This is the best t on q's line for the chosen s. If it falls beyond an end of q, t
            // is fixed there and s must be found again for that end, or the pair would not be the
            // nearest.
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    onP = p0 + d1 * s;
    onQ = q0 + d2 * t;
}

float ClosestSegmentParameterToBox(const Box& box, const Vec3& a, const Vec3& b) {
    // The distance from a point moving along the segment to a convex box is convex in the parameter,
    // so a golden-section search finds its minimum.
    auto distance = [&](float t) {
        Vec3 point = a + (b - a) * t;
        return DistanceSquared(point, ClosestPointOnBox(box, point));
    };
    // The ratio squared equals one minus itself, so the inner point that is kept lands where the
    // next round needs it and each round costs one new distance. After 32 rounds the interval is
    // about 2e-7 wide.
    constexpr float kRatio = 0.6180339887f;
    float lo = 0.0f;
    float hi = 1.0f;
    float x1 = hi - kRatio * (hi - lo);
    float x2 = lo + kRatio * (hi - lo);
    float f1 = distance(x1);
    float f2 = distance(x2);
    for (int iteration = 0; iteration < 32; ++iteration) {
        // By convexity a minimum lies in the part that is kept, also when both values are equal.
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kRatio * (hi - lo);
            f1 = distance(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kRatio * (hi - lo);
            f2 = distance(x2);
        }
    }
    // The search never lands exactly on an end; an end point wins when it is at least as near.
    float best = 0.5f * (lo + hi);
    float bestDistance = distance(best);
    // On an exact tie between the ends, 1 wins because it is tried last.
    for (float end : {0.0f, 1.0f}) {
        float endDistance = distance(end);
        if (endDistance <= bestDistance) {
            best = end;
            bestDistance = endDistance;
        }
    }
    return best;
}

Vec3 ClosestPoint(const Shape& shape, const Vec3& point) {
    if (const auto* sphere = std::get_if<Sphere>(&shape)) {
        Vec3 offset = point - sphere->center;
        float distanceSquared = glm::dot(offset, offset);
        // Besides answering for inner points, this keeps a point at the centre from reaching the
        // division by a zero distance.
        if (distanceSquared <= sphere->radius * sphere->radius) {
            return point;
        }
        return sphere->center + offset * (sphere->radius / std::sqrt(distanceSquared));
    }
    if (const auto* box = std::get_if<Box>(&shape)) {
        return ClosestPointOnBox(*box, point);
    }
    const auto& capsule = std::get<Capsule>(shape);
    Vec3 axisPoint = ClosestPointOnSegment(point, capsule.pointA, capsule.pointB);
    Vec3 offset = point - axisPoint;
    float distanceSquared = glm::dot(offset, offset);
    // A point on the capsule's axis returns here too, before its zero distance could become a
    // divisor.
    if (distanceSquared <= capsule.radius * capsule.radius) {
        return point;
    }
    return axisPoint + offset * (capsule.radius / std::sqrt(distanceSquared));
}

bool Contains(const Shape& shape, const Vec3& point) {
    if (const auto* box = std::get_if<Box>(&shape)) {
        Vec3 local = glm::abs(ToBoxSpace(*box, point));
        // The small margin lets a surface point that rounding moved slightly outward still count
        // as contained.
        Vec3 limit = box->halfExtents + Vec3(1e-5f);
        return local.x <= limit.x && local.y <= limit.y && local.z <= limit.z;
    }
    // The squared limit corresponds to the same margin of 1e-5 that the box branch uses.
    return DistanceSquared(ClosestPoint(shape, point), point) <= 1e-10f;
}

bool Overlaps(const Shape& a, const Shape& b) {
    // The order of the branches matters: once spheres are ruled out on both sides, a partner that
    // is not a capsule must be a box, so the std::get calls below cannot throw.
    if (const auto* sphere = std::get_if<Sphere>(&a)) {
        return SphereOverlaps(*sphere, b);
    }
    if (const auto* sphere = std::get_if<Sphere>(&b)) {
        return SphereOverlaps(*sphere, a);
    }
    if (const auto* capsule = std::get_if<Capsule>(&a)) {
        if (const auto* otherCapsule = std::get_if<Capsule>(&b)) {
            Vec3 onA;
            Vec3 onB;
            ClosestPointsOfSegments(capsule->pointA, capsule->pointB, otherCapsule->pointA,
                                    otherCapsule->pointB, onA, onB);
            // Two capsules touch when their axis segments come within the sum of the radii.
            float reach = capsule->radius + otherCapsule->radius;
            return DistanceSquared(onA, onB) <= reach * reach;
        }
        return SegmentBoxDistanceSquared(std::get<Box>(b), capsule->pointA, capsule->pointB) <=
               capsule->radius * capsule->radius;
    }
    if (const auto* capsule = std::get_if<Capsule>(&b)) {
        return SegmentBoxDistanceSquared(std::get<Box>(a), capsule->pointA, capsule->pointB) <=
               capsule->radius * capsule->radius;
    }
    return BoxesOverlap(std::get<Box>(a), std::get<Box>(b));
}

} // namespace Physics
