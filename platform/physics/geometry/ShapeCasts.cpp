/*
 * Intersects the whole infinite line of a ray with a shape, then picks the crossing that counts.
 * ShapeSpan chooses the routine for the shape's type and returns a Span, the stretch of line
 * parameters inside the shape; capsules and rounded boxes are assembled by merging the spans of
 * simpler convex parts. RayCast uses the shape as it is, while SphereCast grows it by the sphere's
 * radius, so that the moving sphere can be treated as a point. Parameters equal distances because
 * the ray's direction has unit length, which callers must ensure since nothing here normalizes it.
 */
#include "platform/physics/geometry/ShapeCasts.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Physics {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Where the infinite line through the ray enters and leaves a convex part, with the surface normals.
struct Span {
    // These defaults form the empty span: enter lies above exit, so a miss can return it
    // untouched, and the first non-empty span merged in replaces both ends.
    float enter = kInfinity;
    Vec3 enterNormal{0.0f};
    float exit = -kInfinity;
    Vec3 exitNormal{0.0f};

    bool empty() const { return enter > exit; }

    // Union with another convex part; valid when the union is itself convex, so one span remains.
    void Merge(const Span& other) {
        // An empty span may still hold finite values, as when the caps in CylinderSpan cut away
        // the side crossing; without this test they could widen the union.
        if (other.empty()) {
            return;
        }
        if (other.enter < enter) {
            enter = other.enter;
            enterNormal = other.enterNormal;
        }
        if (other.exit > exit) {
            exit = other.exit;
            exitNormal = other.exitNormal;
        }
    }
};

Span SphereSpan(const Vec3& center, float radius, const Ray& ray) {
    Vec3 offset = ray.origin - center;
    float b = glm::dot(offset, ray.direction);
    float c = glm::dot(offset, offset) - radius * radius;
    // With a unit direction the crossings solve t*t + 2*b*t + c = 0. From (0, 0, -5) along +z at a
    // unit sphere in the origin, b = -5, c = 24 and the discriminant is 1, giving a span from 4 to
    // 6. A tangent line gives 0 and counts as a hit.
    float discriminant = b * b - c;
    Span span;
    if (discriminant < 0.0f) {
        return span;
    }
    float root = std::sqrt(discriminant);
    span.enter = -b - root;
    span.exit = -b + root;
    span.enterNormal = glm::normalize(ray.origin + ray.direction * span.enter - center);
    span.exitNormal = glm::normalize(ray.origin + ray.direction * span.exit - center);
    // At radius zero the crossing is the centre itself, and normalizing a zero vector yields no
    // usable normal, so the normals follow the line instead.
    if (radius <= 0.0f) {
        span.enterNormal = -ray.direction;
        span.exitNormal = ray.direction;
    }
    return span;
}

Span BoxSpan(const Vec3& center, const Mat3& rotation, const Vec3& halfExtents, const Ray& ray) {
    // The columns are orthonormal, so the transpose is the inverse. Lengths survive the rotation,
    // so parameters found in box space hold in world space too.
    Mat3 inverse = glm::transpose(rotation);
    Vec3 origin = inverse * (ray.origin - center);
    Vec3 direction = inverse * ray.direction;
    Span span;
    float enter = -kInfinity;
    float exit = kInfinity;
    Vec3 enterNormal(0.0f);
    Vec3 exitNormal(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        float extent = halfExtents[axis];
        // A line parallel to this pair of faces never crosses them, and dividing would give
        // infinities or NaN. It either misses the box or is not limited by this axis.
        if (std::fabs(direction[axis]) < 1e-12f) {
            if (origin[axis] < -extent || origin[axis] > extent) {
                return span;
            }
            continue;
        }
        float inverseDirection = 1.0f / direction[axis];
        float near = (-extent - origin[axis]) * inverseDirection;
        float far = (extent - origin[axis]) * inverseDirection;
        // Moving towards +axis, the line enters through the face at -extent, whose outward normal
        // is -1. When near and far swap, it moves the other way and enters through the +1 face;
        // the exit face has the opposite sign.
        float sign = -1.0f;
        if (near > far) {
            std::swap(near, far);
            sign = 1.0f;
        }
        // The line is inside the box only while it is between all three pairs of faces, so the
        // latest entry and the earliest exit bound the span.
        if (near > enter) {
            enter = near;
            enterNormal = Vec3(0.0f);
            enterNormal[axis] = sign;
        }
        if (far < exit) {
            exit = far;
            exitNormal = Vec3(0.0f);
            exitNormal[axis] = -sign;
        }
        if (enter > exit) {
            return span;
        }
    }
    span.enter = enter;
    span.exit = exit;
    span.enterNormal = rotation * enterNormal;
    span.exitNormal = rotation * exitNormal;
    return span;
}

// The finite cylinder between a and b of the given radius. Where the line crosses a cap disc, the
// capsule's end sphere meets it no later, so the flat cap's normal never wins inside a capsule.
Span CylinderSpan(const Vec3& a, const Vec3& b, float radius, const Ray& ray) {
    Span span;
    Vec3 axis = b - a;
    float length = glm::length(axis);
    if (length < 1e-7f) {
        return span;
    }
    axis /= length;
    Vec3 offset = ray.origin - a;
    // Removing the parts along the axis leaves a line against a circle in the plane across it.
    // This direction is no longer of unit length, hence the factor qa in the quadratic.
    Vec3 direction = ray.direction - axis * glm::dot(ray.direction, axis);
    Vec3 start = offset - axis * glm::dot(offset, axis);
    float qa = glm::dot(direction, direction);
    if (qa < 1e-12f) {
        return span; // parallel to the axis: the end spheres decide
    }
    float qb = glm::dot(start, direction);
    float qc = glm::dot(start, start) - radius * radius;
    float discriminant = qb * qb - qa * qc;
    if (discriminant < 0.0f) {
        return span;
    }
    float root = std::sqrt(discriminant);
    float enter = (-qb - root) / qa;
    float exit = (-qb + root) / qa;
    auto sideNormal = [&](float t) {
        Vec3 point = offset + ray.direction * t;
        return glm::normalize(point - axis * glm::dot(point, axis));
    };
    span.enterNormal = sideNormal(enter);
    span.exitNormal = sideNormal(exit);
    float axialSpeed = glm::dot(ray.direction, axis);
    float axialStart = glm::dot(offset, axis);
    // A line square to the axis stays at one height. Outside the caps it returns with enter and
    // exit still at their empty defaults, although the normals are already set.
    if (std::fabs(axialSpeed) < 1e-12f) {
        if (axialStart < 0.0f || axialStart > length) {
            return span;
        }
    } else {
        float t0 = (0.0f - axialStart) / axialSpeed;
        float t1 = (length - axialStart) / axialSpeed;
        Vec3 capNormal = axialSpeed > 0.0f ? -axis : axis;
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        // A cap that cuts the side crossing replaces both the parameter and the normal. If the
        // line passes the side only beyond the caps, enter ends up past exit and the span is
        // empty.
        if (t0 > enter) {
            enter = t0;
            span.enterNormal = capNormal;
        }
        if (t1 < exit) {
            exit = t1;
            span.exitNormal = -capNormal;
        }
    }
    span.enter = enter;
    span.exit = exit;
    return span;
}

Span CapsuleSpan(const Vec3& a, const Vec3& b, float radius, const Ray& ray) {
    // The spheres go first because Merge replaces an end only on a strict improvement: on a tie at
    // a cap's rim the sphere's normal stays.
    Span span = SphereSpan(a, radius, ray);
    span.Merge(SphereSpan(b, radius, ray));
    span.Merge(CylinderSpan(a, b, radius, ray));
    return span;
}

// The box grown by radius in every direction, with rounded edges and corners.
Span RoundedBoxSpan(const Box& box, float radius, const Ray& ray) {
    Span span;
    // Three boxes, each grown along one axis, push the faces out by radius without filling the
    // corners. Half extents (1, 2, 3) and radius 0.5 give (1.5, 2, 3), (1, 2.5, 3) and (1, 2,
    // 3.5).
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 grown = box.halfExtents + Vec3(radius);
        grown[(axis + 1) % 3] = box.halfExtents[(axis + 1) % 3];
        grown[(axis + 2) % 3] = box.halfExtents[(axis + 2) % 3];
        span.Merge(BoxSpan(box.center, box.rotation, grown, ray));
    }
    const Vec3& h = box.halfExtents;
    // A capsule along each of the twelve edges, four per axis, rounds the edges, and their end
    // spheres round the corners.
    for (int axis = 0; axis < 3; ++axis) {
        int u = (axis + 1) % 3;
        int v = (axis + 2) % 3;
        for (float su : {-1.0f, 1.0f}) {
            for (float sv : {-1.0f, 1.0f}) {
                Vec3 start(0.0f);
                start[axis] = -h[axis];
                start[u] = su * h[u];
                start[v] = sv * h[v];
                Vec3 end = start;
                end[axis] = h[axis];
                span.Merge(CapsuleSpan(box.rotation * start + box.center, box.rotation * end + box.center,
                                       radius, ray));
            }
        }
    }
    return span;
}

Span ShapeSpan(const Shape& shape, const Ray& ray, float grow) {
    if (const auto* sphere = std::get_if<Sphere>(&shape)) {
        return SphereSpan(sphere->center, sphere->radius + grow, ray);
    }
    if (const auto* box = std::get_if<Box>(&shape)) {
        if (grow > 0.0f) {
            return RoundedBoxSpan(*box, grow, ray);
        }
        return BoxSpan(box->center, box->rotation, box->halfExtents, ray);
    }
    const auto& capsule = std::get<Capsule>(shape);
    return CapsuleSpan(capsule.pointA, capsule.pointB, capsule.radius + grow, ray);
}

} // namespace

std::optional<CastHit> RayCast(const Shape& shape, const Ray& ray, float maxDistance, bool hitBackFaces) {
    Span span = ShapeSpan(shape, ray, 0.0f);
    // A negative exit means the whole shape lies behind the origin.
    if (span.empty() || span.exit < 0.0f) {
        return std::nullopt;
    }
    if (span.enter >= 0.0f) {
        if (span.enter > maxDistance) {
            return std::nullopt;
        }
        return CastHit{ray.origin + ray.direction * span.enter, span.enterNormal, span.enter};
    }
    // The origin is inside here. From the centre of a unit sphere the span is -1 to 1, so the hit,
    // if wanted, is at distance 1.
    if (!hitBackFaces || span.exit > maxDistance) {
        return std::nullopt;
    }
    return CastHit{ray.origin + ray.direction * span.exit, span.exitNormal, span.exit};
}

std::optional<CastHit> SphereCast(const Shape& shape, const Ray& ray, float radius, float maxDistance) {
    Span span = ShapeSpan(shape, ray, radius);
    // A negative entry means the grown shape lies behind the start or already holds it, and
    // neither gives a hit.
    if (span.empty() || span.enter < 0.0f || span.enter > maxDistance) {
        return std::nullopt;
    }
    Vec3 center = ray.origin + ray.direction * span.enter;
    // The entry point is where the sphere's centre stands at contact; stepping back by radius
    // against the normal reaches the shape's own surface.
    return CastHit{center - span.enterNormal * radius, span.enterNormal, span.enter};
}

} // namespace Physics
