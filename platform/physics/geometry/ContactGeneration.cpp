/*
 * Tests two shapes for touching and fills a manifold with contact points, normals and depths.
 * Collide puts the pair in a fixed type order so that CollideOrdered needs just one routine per
 * combination, then flips the normals back if it swapped them. Spheres and capsules reduce to
 * sphere tests at nearest points, while two boxes use separating axes followed by face clipping or
 * an edge pair. The routines append through ContactManifold::Add, which drops near duplicates and
 * whatever exceeds the capacity, so points added first take precedence.
 */
#include "platform/physics/geometry/ContactGeneration.h"

#include "platform/physics/geometry/ShapeQueries.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Physics {

namespace {

// Points less than 0.001 apart count as one.
constexpr float kMergeDistanceSquared = 1e-6f;
// Stands in when two sphere centres coincide and their offset gives no direction.
const Vec3 kFallbackNormal{0.0f, 1.0f, 0.0f};

// Two spheres; the normal points from a to b.
bool SpheresTouch(const Vec3& a, float radiusA, const Vec3& b, float radiusB, ContactManifold& manifold) {
    Vec3 offset = b - a;
    float distanceSquared = glm::dot(offset, offset);
    float reach = radiusA + radiusB;
    // Squares are compared so that separate spheres need no square root. Spheres that just touch
    // pass, with a depth of zero.
    if (distanceSquared > reach * reach) {
        return false;
    }
    float distance = std::sqrt(distanceSquared);
    Vec3 normal = distance > 1e-6f ? offset / distance : kFallbackNormal;
    Vec3 onA = a + normal * radiusA;
    Vec3 onB = b - normal * radiusB;
    // Radii of 1 with centres at x = 0 and 1.5: the surfaces reach 1 and 0.5, so the point is at
    // 0.75 and the depth is 0.5.
    manifold.Add({(onA + onB) * 0.5f, normal, reach - distance});
    return true;
}

// A box and a sphere; the normal points from the box to the sphere.
bool BoxSphereTouch(const Box& box, const Vec3& center, float radius, ContactManifold& manifold) {
    // The transpose of a rotation is its inverse; in the box's own axes the nearest point is a
    // plain clamp.
    Mat3 inverse = glm::transpose(box.rotation);
    Vec3 local = inverse * (center - box.center);
    Vec3 clamped = glm::clamp(local, -box.halfExtents, box.halfExtents);
    Vec3 offset = local - clamped;
    float distanceSquared = glm::dot(offset, offset);
    if (distanceSquared > radius * radius) {
        return false;
    }
    // Clamping leaves a centre inside the box unchanged, so the offset is zero there and gives no
    // normal.
    if (distanceSquared > 1e-12f) {
        float distance = std::sqrt(distanceSquared);
        Vec3 normal = box.rotation * (offset / distance);
        Vec3 surface = box.rotation * clamped + box.center;
        float depth = radius - distance;
        manifold.Add({surface + normal * (depth * 0.5f), normal, depth});
        return true;
    }
    // The centre is inside: push out through the nearest face.
    int nearestAxis = 0;
    float nearestGap = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        float gap = box.halfExtents[axis] - std::fabs(local[axis]);
        if (gap < nearestGap) {
            nearestGap = gap;
            nearestAxis = axis;
        }
    }
    Vec3 localNormal(0.0f);
    // A centre exactly in the middle goes to the positive side, so the normal is never zero.
    localNormal[nearestAxis] = local[nearestAxis] < 0.0f ? -1.0f : 1.0f;
    Vec3 normal = box.rotation * localNormal;
    Vec3 onFace = local;
    onFace[nearestAxis] = localNormal[nearestAxis] * box.halfExtents[nearestAxis];
    // The centre must first reach the face and then go a radius beyond. With a half extent of 1,
    // the centre at 0.8 and a radius of 0.5, the depth is 0.2 + 0.5 = 0.7, which leaves the centre
    // at 1.5.
    float depth = radius + nearestGap;
    manifold.Add({box.rotation * onFace + box.center - normal * (nearestGap * 0.5f), normal, depth});
    return true;
}

bool SphereCapsuleTouch(const Sphere& sphere, const Capsule& capsule, ContactManifold& manifold) {
    // The capsule acts as a ball at the axis point nearest to the sphere. The normal points from
    // sphere to capsule.
    Vec3 axisPoint = ClosestPointOnSegment(sphere.center, capsule.pointA, capsule.pointB);
    return SpheresTouch(sphere.center, sphere.radius, axisPoint, capsule.radius, manifold);
}

bool CapsulesTouch(const Capsule& a, const Capsule& b, ContactManifold& manifold) {
    Vec3 onA;
    Vec3 onB;
    // The nearest pair decides alone whether the capsules touch, and its point goes in first.
    ClosestPointsOfSegments(a.pointA, a.pointB, b.pointA, b.pointB, onA, onB);
    bool touching = SpheresTouch(onA, a.radius, onB, b.radius, manifold);
    if (!touching) {
        return false;
    }
    // Lying side by side, the end points give a second support.
    for (const Vec3& end : {a.pointA, a.pointB}) {
        // The result is ignored: an end out of reach adds nothing, and one that repeats a known
        // point is dropped by Add.
        SpheresTouch(end, a.radius, ClosestPointOnSegment(end, b.pointA, b.pointB), b.radius, manifold);
    }
    for (const Vec3& end : {b.pointA, b.pointB}) {
        SpheresTouch(ClosestPointOnSegment(end, a.pointA, a.pointB), a.radius, end, b.radius, manifold);
    }
    return true;
}

// A box and a capsule; the normals point from the box to the capsule.
bool BoxCapsuleTouch(const Box& box, const Capsule& capsule, ContactManifold& manifold) {
    // The nearest point catches a capsule whose middle touches while both ends are clear; the ends
    // then give a lying capsule its further supports.
    float nearest = ClosestSegmentParameterToBox(box, capsule.pointA, capsule.pointB);
    Vec3 nearestPoint = capsule.pointA + (capsule.pointB - capsule.pointA) * nearest;
    bool touching = BoxSphereTouch(box, nearestPoint, capsule.radius, manifold);
    // The call stands left of the || so that it runs, and adds its point, even when touching is
    // already true.
    touching = BoxSphereTouch(box, capsule.pointA, capsule.radius, manifold) || touching;
    touching = BoxSphereTouch(box, capsule.pointB, capsule.radius, manifold) || touching;
    return touching;
}

// Holds the axes once for the many projections. It only points to the box, which must outlive it.
struct BoxFrame {
    Vec3 axes[3];
    const Box* box;
};

// Each sign, +1 or -1, picks the side of the box along that axis.
Vec3 Corner(const Box& box, const Vec3* axes, float sx, float sy, float sz) {
    return box.center + axes[0] * (sx * box.halfExtents.x) + axes[1] * (sy * box.halfExtents.y) +
           axes[2] * (sz * box.halfExtents.z);
}

// Keeps the part of the polygon on the inner side of the plane dot(normal, p) <= offset.
int ClipPolygon(const Vec3* input, int count, const Vec3& normal, float offset, Vec3* output) {
    int written = 0;
    // Walks the edges, keeping inner corners and adding a point where an edge crosses the plane.
    // Output must not be the input array. A convex polygon crosses at most twice, so a clip adds
    // two points at most; four clips of a quad give no more than 12, within the 16 the caller
    // provides.
    for (int i = 0; i < count; ++i) {
        const Vec3& current = input[i];
        const Vec3& next = input[(i + 1) % count];
        float currentSide = glm::dot(normal, current) - offset;
        float nextSide = glm::dot(normal, next) - offset;
        if (currentSide <= 0.0f) {
            output[written++] = current;
        }
        if ((currentSide < 0.0f) != (nextSide < 0.0f) && currentSide != nextSide) {
            // Signed distances of -1 and 3 give t = 0.25, a quarter of the way to the next corner.
            float t = currentSide / (currentSide - nextSide);
            output[written++] = current + (next - current) * t;
        }
    }
    return written;
}

// Face contact: the incident box's face nearest to facing the reference face, clipped to the
// reference face's sides. referenceNormal points out of the reference box toward the incident one.
void FaceContacts(const BoxFrame& reference, int referenceAxis, const Vec3& referenceNormal,
                  const BoxFrame& incident, const Vec3& normalAToB, ContactManifold& manifold) {
    const Box& refBox = *reference.box;
    const Box& incBox = *incident.box;
    // The incident face lies on the axis most parallel to the reference normal, whichever way that
    // axis points.
    int incidentAxis = 0;
    float mostOpposed = -1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        float alignment = std::fabs(glm::dot(incident.axes[axis], referenceNormal));
        if (alignment > mostOpposed) {
            mostOpposed = alignment;
            incidentAxis = axis;
        }
    }
    // Chooses the one of the two opposite faces that looks back at the reference box.
    float incidentSign = glm::dot(incident.axes[incidentAxis], referenceNormal) > 0.0f ? -1.0f : 1.0f;
    int u = (incidentAxis + 1) % 3;
    int v = (incidentAxis + 2) % 3;
    Vec3 faceCenter =
        incBox.center + incident.axes[incidentAxis] * (incidentSign * incBox.halfExtents[incidentAxis]);
    Vec3 du = incident.axes[u] * incBox.halfExtents[u];
    Vec3 dv = incident.axes[v] * incBox.halfExtents[v];
    // The corners go around the face in order, because ClipPolygon treats neighbours in the array
    // as edges.
    Vec3 polygon[16] = {faceCenter + du + dv, faceCenter - du + dv, faceCenter - du - dv,
                        faceCenter + du - dv};
    Vec3 scratch[16];
    int count = 4;
    // Clips against the two remaining axes of the reference box, on both sides of each. The second
    // clip writes back to polygon, so the result is there after each round.
    for (int side = 1; side <= 2; ++side) {
        int axis = (referenceAxis + side) % 3;
        const Vec3& sideNormal = reference.axes[axis];
        float centerOffset = glm::dot(sideNormal, refBox.center);
        count = ClipPolygon(polygon, count, sideNormal, centerOffset + refBox.halfExtents[axis], scratch);
        count = ClipPolygon(scratch, count, -sideNormal, -centerOffset + refBox.halfExtents[axis], polygon);
    }
    Vec3 referenceFace = refBox.center + referenceNormal * refBox.halfExtents[referenceAxis];
    for (int i = 0; i < count; ++i) {
        // Negative behind the reference face. Points in front of it do not touch and are left out.
        float separation = glm::dot(polygon[i] - referenceFace, referenceNormal);
        if (separation <= 0.0f) {
            // Moves the point halfway to the reference face: at a separation of -0.2 it shifts 0.1
            // along the normal and the depth is 0.2.
            manifold.Add({polygon[i] - referenceNormal * (separation * 0.5f), normalAToB, -separation});
        }
    }
}

// Separating axis test over the 3 face axes of each box and the 9 cross products of their edges.
// One axis with a gap proves the boxes apart; otherwise the axis of least overlap decides the kind
// of contact, its normal and its depth.
bool BoxesTouch(const Box& a, const Box& b, ContactManifold& manifold) {
    BoxFrame frameA{{a.Axis(0), a.Axis(1), a.Axis(2)}, &a};
    BoxFrame frameB{{b.Axis(0), b.Axis(1), b.Axis(2)}, &b};
    Vec3 offset = b.center - a.center;
    // Expects a unit axis. Reaches of 1 and 1 with centres 1.5 apart along it overlap by 0.5; a
    // negative result is a gap.
    auto overlapOn = [&](const Vec3& axis) {
        float reachA = 0.0f;
        float reachB = 0.0f;
        for (int i = 0; i < 3; ++i) {
            reachA += std::fabs(glm::dot(axis, frameA.axes[i])) * a.halfExtents[i];
            reachB += std::fabs(glm::dot(axis, frameB.axes[i])) * b.halfExtents[i];
        }
        return reachA + reachB - std::fabs(glm::dot(offset, axis));
    };
    enum class Kind { FaceA, FaceB, Edge };
    Kind kind = Kind::FaceA;
    int bestI = 0;
    int bestJ = 0;
    float best = std::numeric_limits<float>::max();
    Vec3 bestAxis(0.0f);
    for (int i = 0; i < 3; ++i) {
        float overlap = overlapOn(frameA.axes[i]);
        if (overlap < 0.0f) {
            return false;
        }
        if (overlap < best) {
            best = overlap;
            kind = Kind::FaceA;
            bestI = i;
            bestAxis = frameA.axes[i];
        }
    }
    // Faces of b and edge pairs win only when clearly better, so resting contacts stay steady.
    for (int j = 0; j < 3; ++j) {
        float overlap = overlapOn(frameB.axes[j]);
        if (overlap < 0.0f) {
            return false;
        }
        // With a best overlap of 0.1, a face of b must come below 0.0979 to take over.
        if (overlap < best * 0.98f - 1e-4f) {
            best = overlap;
            kind = Kind::FaceB;
            bestJ = j;
            bestAxis = frameB.axes[j];
        }
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            Vec3 axis = glm::cross(frameA.axes[i], frameB.axes[j]);
            float length = glm::length(axis);
            // Nearly parallel edges give a cross product too short to normalize.
            if (length < 1e-4f) {
                continue;
            }
            axis /= length;
            float overlap = overlapOn(axis);
            if (overlap < 0.0f) {
                return false;
            }
            // The margin is wider than for faces, since an edge pair yields a single point where a
            // face can yield several. Against 0.1 an edge must come below 0.094.
            if (overlap < best * 0.95f - 1e-3f) {
                best = overlap;
                kind = Kind::Edge;
                bestI = i;
                bestJ = j;
                bestAxis = axis;
            }
        }
    }
    Vec3 normal = glm::dot(bestAxis, offset) < 0.0f ? -bestAxis : bestAxis; // from a to b
    if (kind == Kind::FaceA) {
        FaceContacts(frameA, bestI, normal, frameB, normal, manifold);
    } else if (kind == Kind::FaceB) {
        // The reference box is now b, so its outward normal is reversed, while the stored normal
        // still runs from a to b.
        FaceContacts(frameB, bestJ, -normal, frameA, normal, manifold);
    } else {
        float signsA[3];
        float signsB[3];
        // Picks the corner of a furthest along the normal and that of b furthest against it.
        // Setting the sign of the edge's own axis to +1 and then -1 gives the two ends of each
        // supporting edge.
        for (int k = 0; k < 3; ++k) {
            signsA[k] = glm::dot(frameA.axes[k], normal) > 0.0f ? 1.0f : -1.0f;
            signsB[k] = glm::dot(frameB.axes[k], normal) > 0.0f ? -1.0f : 1.0f;
        }
        signsA[bestI] = 1.0f;
        Vec3 a0 = Corner(a, frameA.axes, signsA[0], signsA[1], signsA[2]);
        signsA[bestI] = -1.0f;
        Vec3 a1 = Corner(a, frameA.axes, signsA[0], signsA[1], signsA[2]);
        signsB[bestJ] = 1.0f;
        Vec3 b0 = Corner(b, frameB.axes, signsB[0], signsB[1], signsB[2]);
        signsB[bestJ] = -1.0f;
        Vec3 b1 = Corner(b, frameB.axes, signsB[0], signsB[1], signsB[2]);
        Vec3 onA;
        Vec3 onB;
        ClosestPointsOfSegments(a0, a1, b0, b1, onA, onB);
        manifold.Add({(onA + onB) * 0.5f, normal, best});
    }
    if (manifold.count == 0) {
        // Rounding left nothing after clipping: fall back to the centre line.
        manifold.Add({(a.center + b.center) * 0.5f, normal, best});
    }
    return true;
}

int ShapeOrder(const Shape& shape) {
    // CollideOrdered relies on the variant listing its alternatives as sphere, box, capsule.
    return static_cast<int>(shape.index());
}

// Pairs in the order sphere < box < capsule.
bool CollideOrdered(const Shape& a, const Shape& b, ContactManifold& manifold) {
    // A pair in the wrong order, such as box before sphere, would reach std::get<Capsule> and
    // throw.
    if (const auto* sphere = std::get_if<Sphere>(&a)) {
        if (const auto* otherSphere = std::get_if<Sphere>(&b)) {
            return SpheresTouch(sphere->center, sphere->radius, otherSphere->center, otherSphere->radius,
                                manifold);
        }
        if (const auto* box = std::get_if<Box>(&b)) {
            bool touching = BoxSphereTouch(*box, sphere->center, sphere->radius, manifold);
            // BoxSphereTouch gives normals from box to sphere, but here the sphere is a.
            manifold.Flip();
            return touching;
        }
        return SphereCapsuleTouch(*sphere, std::get<Capsule>(b), manifold);
    }
    if (const auto* box = std::get_if<Box>(&a)) {
        if (const auto* otherBox = std::get_if<Box>(&b)) {
            return BoxesTouch(*box, *otherBox, manifold);
        }
        return BoxCapsuleTouch(*box, std::get<Capsule>(b), manifold);
    }
    return CapsulesTouch(std::get<Capsule>(a), std::get<Capsule>(b), manifold);
}

} // namespace

void ContactManifold::Add(const ManifoldPoint& contact) {
    // Once full, further points are dropped without notice; deeper ones do not replace those
    // present.
    if (count >= kCapacity) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        Vec3 offset = points[static_cast<std::size_t>(i)].point - contact.point;
        if (glm::dot(offset, offset) < kMergeDistanceSquared) {
            return;
        }
    }
    points[static_cast<std::size_t>(count++)] = contact;
}

// Only the normals depend on which shape comes first; points and depths stay.
void ContactManifold::Flip() {
    for (int i = 0; i < count; ++i) {
        points[static_cast<std::size_t>(i)].normal = -points[static_cast<std::size_t>(i)].normal;
    }
}

bool Collide(const Shape& a, const Shape& b, ContactManifold& manifold) {
    // Lets the caller reuse one manifold for many pairs.
    manifold.count = 0;
    bool touching = false;
    if (ShapeOrder(a) <= ShapeOrder(b)) {
        touching = CollideOrdered(a, b, manifold);
    } else {
        touching = CollideOrdered(b, a, manifold);
        // The swapped call gave normals from b to a; after the flip they run from a to b, as for
        // an unswapped pair.
        manifold.Flip();
    }
    if (!touching) {
        manifold.count = 0;
    }
    return touching;
}

} // namespace Physics
