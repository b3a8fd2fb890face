/*
 * Checks containment, overlap, ray casts, sphere casts and contact generation against answers
 * worked out by hand, with no world or components involved. Shapes go straight into the geometry
 * functions and the returned values are compared, largely through tables of cases. Three constant
 * shapes are shared, so their sizes underlie many expected numbers; changing one invalidates the
 * tables that use it. No test leaves state behind for another.
 */
#include "platform/physics/geometry/ContactGeneration.h"
#include "platform/physics/geometry/ShapeCasts.h"
#include "platform/physics/geometry/ShapeQueries.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Physics;

constexpr float kTolerance = 1e-4f;

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

Mat3 AboutY(float degrees) {
    return glm::mat3_cast(glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0)));
}
const Mat3 kUpright(1.0f);

const Shape kUnitSphere = Sphere{Vec3(0), 1.0f};
// Constants here are built in the order written, so kUpright has to stand above the box that reads
// it.
const Shape kUnitBox = Box{Vec3(0), kUpright, Vec3(1)};
// The segment ends are the cap centres, so with radius 0.5 the surface runs from y = -1.5 to 1.5.
const Shape kUprightCapsule = Capsule{Vec3(0, -1, 0), Vec3(0, 1, 0), 0.5f};

TEST(PhysicsGeometryTest, ContainsPointsOfEachShape) {
    struct Case {
        Shape shape;
        Vec3 point;
        bool inside;
    };
    // The turned box tells world axes from box axes: x = 1.2 is within its 1.414 reach, while (1,
    // 0, 1) is 1.414 out along a box axis, past the half extent of 1. The capsule point (0.4, 1.4,
    // 0) is 0.566 from the cap centre at y = 1, beyond the radius.
    const Case cases[] = {
        {kUnitSphere, Vec3(0.5f, 0.5f, 0.5f), true},
        {kUnitSphere, Vec3(0.8f, 0.8f, 0.0f), false},
        {kUnitBox, Vec3(0.99f, -0.99f, 0.99f), true},
        {kUnitBox, Vec3(1.01f, 0, 0), false},
        {Box{Vec3(0), AboutY(45), Vec3(1)}, Vec3(1.2f, 0, 0), true},
        {Box{Vec3(0), AboutY(45), Vec3(1)}, Vec3(1.0f, 0, 1.0f), false},
        {kUprightCapsule, Vec3(0, 1.4f, 0), true},
        {kUprightCapsule, Vec3(0.4f, 1.4f, 0), false},
        {kUprightCapsule, Vec3(0.45f, 0, 0), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Contains(c.shape, c.point), c.inside) << c.point.x << "," << c.point.y << "," << c.point.z;
    }
}

TEST(PhysicsGeometryTest, OverlapsEveryPairOfShapes) {
    struct Case {
        Shape a;
        Shape b;
        bool overlapping;
    };
    // Misses sit close to the touching distance: two unit spheres touch at 2, so 1.9 overlaps and
    // 2.1 does not. In the corner gap case the box corner (0.9, 0.9) is 1.27 from the sphere's
    // centre, although their axis-aligned bounds overlap.
    const Case cases[] = {
        {kUnitSphere, Sphere{Vec3(1.9f, 0, 0), 1.0f}, true},
        {kUnitSphere, Sphere{Vec3(2.1f, 0, 0), 1.0f}, false},
        {kUnitSphere, Box{Vec3(1.9f, 1.9f, 0), kUpright, Vec3(1)}, false}, // corner gap
        {kUnitSphere, Box{Vec3(1.9f, 0, 0), kUpright, Vec3(1)}, true},
        {kUnitSphere, Capsule{Vec3(1.4f, -5, 0), Vec3(1.4f, 5, 0), 0.5f}, true},
        {kUnitSphere, Capsule{Vec3(1.6f, -5, 0), Vec3(1.6f, 5, 0), 0.5f}, false},
        {kUnitBox, Box{Vec3(2.45f, 0, 0), AboutY(45), Vec3(1)}, false}, // rotated corner at x = 1.036
        {kUnitBox, Box{Vec3(2.35f, 0, 0), AboutY(45), Vec3(1)}, true},  // rotated corner at x = 0.936
        {kUnitBox,
         Box{Vec3(2.45f, 2.45f, 0), glm::mat3_cast(glm::angleAxis(glm::radians(45.0f), Vec3(0, 0, 1))),
             Vec3(1)},
         false},
        {kUnitBox, Capsule{Vec3(-3, 1.4f, 0), Vec3(3, 1.4f, 0), 0.5f}, true},
        {kUnitBox, Capsule{Vec3(-3, 1.6f, 0), Vec3(3, 1.6f, 0), 0.5f}, false},
        {kUnitBox, Capsule{Vec3(1.3f, 1.3f, -3), Vec3(1.3f, 1.3f, 3), 0.5f}, true}, // edge within 0.424
        {kUprightCapsule, Capsule{Vec3(-3, 0, 0.9f), Vec3(3, 0, 0.9f), 0.5f}, true},
        {kUprightCapsule, Capsule{Vec3(-3, 0, 1.1f), Vec3(3, 0, 1.1f), 0.5f}, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Overlaps(cases[i].a, cases[i].b), cases[i].overlapping) << "case " << i;
        EXPECT_EQ(Overlaps(cases[i].b, cases[i].a), cases[i].overlapping) << "case " << i << " swapped";
    }
}

TEST(PhysicsGeometryTest, RayHitsEachShapeFromOutside) {
    struct Case {
        Shape shape;
        Ray ray;
        Vec3 point;
        Vec3 normal;
        float distance;
    };
    // In the turned box case the ray runs at z = 0.3, so it passes the edge at x = -1.414 and
    // meets the face at x = -1.114. From x = -5 that is 3.886, the table's 5.3 - sqrt(2).
    const Case cases[] = {
        {kUnitSphere, {Vec3(-5, 0, 0), Vec3(1, 0, 0)}, Vec3(-1, 0, 0), Vec3(-1, 0, 0), 4.0f},
        {kUnitBox, {Vec3(0, 5, 0), Vec3(0, -1, 0)}, Vec3(0, 1, 0), Vec3(0, 1, 0), 4.0f},
        {Box{Vec3(0), AboutY(45), Vec3(1)},
         {Vec3(-5, 0, 0.3f), Vec3(1, 0, 0)},
         Vec3(0.3f - std::sqrt(2.0f), 0, 0.3f), // off the edge, on the face turned to -x+z
         glm::normalize(Vec3(-1, 0, 1)),
         5.3f - std::sqrt(2.0f)},
        {kUprightCapsule, {Vec3(0, 5, 0), Vec3(0, -1, 0)}, Vec3(0, 1.5f, 0), Vec3(0, 1, 0), 3.5f},
        {kUprightCapsule, {Vec3(-5, 0.5f, 0), Vec3(1, 0, 0)}, Vec3(-0.5f, 0.5f, 0), Vec3(-1, 0, 0), 4.5f},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto hit = RayCast(cases[i].shape, cases[i].ray, 100.0f, false);
        ASSERT_TRUE(hit.has_value()) << "case " << i;
        ExpectNear(hit->point, cases[i].point);
        ExpectNear(hit->normal, cases[i].normal);
        EXPECT_NEAR(hit->distance, cases[i].distance, kTolerance) << "case " << i;
    }
}

TEST(PhysicsGeometryTest, RayMissesBeyondMaxDistanceOrBeside) {
    EXPECT_FALSE(RayCast(kUnitBox, {Vec3(0, 5, 0), Vec3(0, -1, 0)}, 3.9f, false));
    // The limit is inclusive: the top face is exactly 4 away and still counts.
    EXPECT_TRUE(RayCast(kUnitBox, {Vec3(0, 5, 0), Vec3(0, -1, 0)}, 4.0f, false));
    EXPECT_FALSE(RayCast(kUnitSphere, {Vec3(0, 5, 0), Vec3(0, 1, 0)}, 100.0f, false)); // behind the ray
    EXPECT_FALSE(RayCast(kUprightCapsule, {Vec3(-5, 0, 0.6f), Vec3(1, 0, 0)}, 100.0f, false));
}

TEST(PhysicsGeometryTest, RayFromInsideHitsOnlyWithBackFaces) {
    const Shape shapes[] = {kUnitSphere, kUnitBox, kUprightCapsule};
    const float tops[] = {1.0f, 1.0f, 1.5f};
    // From inside, the ray can meet just the far surface, which counts when the last argument is
    // true. The normal still points outward, here along the ray.
    for (std::size_t i = 0; i < std::size(shapes); ++i) {
        Ray up{Vec3(0, 0.2f, 0), Vec3(0, 1, 0)};
        EXPECT_FALSE(RayCast(shapes[i], up, 100.0f, false)) << "shape " << i;
        auto hit = RayCast(shapes[i], up, 100.0f, true);
        ASSERT_TRUE(hit.has_value()) << "shape " << i;
        ExpectNear(hit->point, Vec3(0, tops[i], 0));
        ExpectNear(hit->normal, Vec3(0, 1, 0));
        EXPECT_NEAR(hit->distance, tops[i] - 0.2f, kTolerance);
    }
}

TEST(PhysicsGeometryTest, SphereCastTouchesFacesEdgesAndSkipsStartOverlap) {
    // Straight onto a face of the box.
    auto face = SphereCast(kUnitBox, {Vec3(0, 5, 0), Vec3(0, -1, 0)}, 0.5f, 100.0f);
    ASSERT_TRUE(face);
    // The distance is how far the sphere's centre travels: 5 - 1 - 0.5 = 3.5. The reported point
    // lies on the box.
    EXPECT_NEAR(face->distance, 3.5f, kTolerance);
    ExpectNear(face->point, Vec3(0, 1, 0));
    ExpectNear(face->normal, Vec3(0, 1, 0));
    // Past the box's edge the sphere clips the rounded corner region.
    auto edge = SphereCast(kUnitBox, {Vec3(1.3f, 5, 0), Vec3(0, -1, 0)}, 0.5f, 100.0f);
    ASSERT_TRUE(edge);
    ExpectNear(edge->point, Vec3(1, 1, 0));
    // The centre passes 0.3 outside the edge, so at contact it is sqrt(0.25 - 0.09) = 0.4 above it
    // and has travelled 3.6. The next cast passes 0.6 outside, more than the radius, and misses.
    EXPECT_NEAR(edge->distance, 5.0f - (1.0f + std::sqrt(0.25f - 0.09f)), kTolerance);
    EXPECT_FALSE(SphereCast(kUnitBox, {Vec3(1.6f, 5, 0), Vec3(0, -1, 0)}, 0.5f, 100.0f));
    auto capsule = SphereCast(kUprightCapsule, {Vec3(-5, 0, 0), Vec3(1, 0, 0)}, 0.5f, 100.0f);
    ASSERT_TRUE(capsule);
    EXPECT_NEAR(capsule->distance, 4.0f, kTolerance);
    ExpectNear(capsule->point, Vec3(-0.5f, 0, 0));
    auto sphere = SphereCast(kUnitSphere, {Vec3(0, 0, -5), Vec3(0, 0, 1)}, 1.0f, 100.0f);
    ASSERT_TRUE(sphere);
    EXPECT_NEAR(sphere->distance, 3.0f, kTolerance);
    // The centres start 1.5 apart while the radii add up to 2, so the cast begins in overlap and
    // reports nothing, not a hit at distance 0.
    EXPECT_FALSE(SphereCast(kUnitSphere, {Vec3(0, 0, -1.5f), Vec3(0, 0, 1)}, 1.0f, 100.0f));
}

TEST(PhysicsGeometryTest, BoxRestingOnBoxGivesFourFootprintContacts) {
    Shape floor = Box{Vec3(0, -1, 0), kUpright, Vec3(10, 1, 10)};
    // The crate's underside is at 0.49 - 0.5 = -0.01, a depth of 0.01 below the floor's top at 0;
    // the contact points lie midway, at -0.005.
    Shape crate = Box{Vec3(2, 0.49f, 3), AboutY(30), Vec3(0.5f)};
    ContactManifold manifold;
    ASSERT_TRUE(Collide(floor, crate, manifold));
    ASSERT_EQ(manifold.count, 4);
    for (int i = 0; i < manifold.count; ++i) {
        const auto& contact = manifold.points[static_cast<std::size_t>(i)];
        ExpectNear(contact.normal, Vec3(0, 1, 0));
        EXPECT_NEAR(contact.depth, 0.01f, kTolerance);
        EXPECT_NEAR(contact.point.y, -0.005f, kTolerance);
    }
    ContactManifold swapped;
    ASSERT_TRUE(Collide(crate, floor, swapped));
    ASSERT_EQ(swapped.count, 4);
    // Normals point from the first shape to the second, so swapping the arguments flips them.
    ExpectNear(swapped.points[0].normal, Vec3(0, -1, 0));
}

TEST(PhysicsGeometryTest, CollideReportsSpheresAndCapsulesOnBoxes) {
    Shape floor = Box{Vec3(0, -1, 0), kUpright, Vec3(10, 1, 10)};
    ContactManifold manifold;
    ASSERT_TRUE(Collide(Sphere{Vec3(0, 0.4f, 0), 0.5f}, floor, manifold));
    ASSERT_EQ(manifold.count, 1);
    ExpectNear(manifold.points[0].normal, Vec3(0, -1, 0));
    EXPECT_NEAR(manifold.points[0].depth, 0.1f, kTolerance);
    ASSERT_TRUE(Collide(floor, Capsule{Vec3(-1, 0.45f, 0), Vec3(1, 0.45f, 0), 0.5f}, manifold));
    EXPECT_GE(manifold.count, 2); // lying flat: both ends support it
    ExpectNear(manifold.points[0].normal, Vec3(0, 1, 0));
    // The manifold still holds the capsule's contacts here, so a miss has to reset the count to 0.
    EXPECT_FALSE(Collide(floor, Sphere{Vec3(0, 0.6f, 0), 0.5f}, manifold));
    EXPECT_EQ(manifold.count, 0);
}

} // namespace
