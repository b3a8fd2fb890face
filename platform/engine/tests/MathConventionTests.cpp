#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/test_support/VectorExpectations.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/MathUtils.h"
#include "platform/engine/math/Matrix.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"

namespace {

using Engine::Bounds;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
namespace Directions = Engine::Directions;

using EngineTesting::ExpectNear;

TEST(MathConvention, EulerAxesTurnTheBasisLikeTheWorldExpects) {
    // Heading: y = 90 turns forward into right.
    ExpectNear(Directions::right, Quaternion::Euler(0, 90, 0) * Directions::forward);
    // Pitch: positive x tips forward downward.
    ExpectNear(Directions::down, Quaternion::Euler(90, 0, 0) * Directions::forward);
    // Roll: positive z turns right into up.
    ExpectNear(Directions::up, Quaternion::Euler(0, 0, 90) * Directions::right);
}

TEST(MathConvention, EulerAppliesZThenXThenY) {
    Quaternion combined = Quaternion::Euler(30, 40, 50);
    Quaternion expected = Quaternion::AngleAxis(40, Directions::up) *
                          Quaternion::AngleAxis(30, Directions::right) *
                          Quaternion::AngleAxis(50, Directions::forward);
    EXPECT_TRUE(combined == expected);
}

TEST(MathConvention, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case {
        Vector3 input;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},      {{30, 40, 50}, {30, 40, 50}}, {{-30, -40, -50}, {330, 320, 310}},
        {{10, 370, 0}, {10, 10, 0}}, {{0, 180, 0}, {0, 180, 0}},   {{80, 200, 300}, {80, 200, 300}},
        {{90, 45, 0}, {90, 45, 0}},
    };
    for (const Case& c : cases) {
        Vector3 angles = Quaternion::Euler(c.input).eulerAngles();
        ExpectNear(c.expected, angles, 2e-2f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(angles[i], 0.0f);
            EXPECT_LT(angles[i], 360.0f);
        }
    }
}

TEST(MathConvention, LookRotationFacesTheGivenDirection) {
    ExpectNear({0, 90, 0}, Quaternion::LookRotation(Directions::right).eulerAngles(), 1e-2f);
    ExpectNear({0, 180, 0}, Quaternion::LookRotation(Directions::back).eulerAngles(), 1e-2f);
    // Looking down at 45 degrees: pitch 45.
    ExpectNear({45, 0, 0}, Quaternion::LookRotation(Vector3(0, -1, 1)).eulerAngles(), 1e-2f);
    ExpectNear(Engine::Normalized(Vector3(1, 2, 3)),
               Quaternion::LookRotation(Vector3(1, 2, 3)) * Directions::forward);
    // Degenerate inputs give a usable rotation.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3(0)) == Quaternion::identity());
    ExpectNear(Directions::up, Quaternion::LookRotation(Directions::up) * Directions::forward);
}

TEST(MathConvention, CircleLayoutAnglesMatchTheHeadingConvention) {
    // A point at angle t on the ground circle is (sin t, 0, cos t): the heading Euler(0, t, 0) of forward.
    for (float t : {0.0f, 90.0f, 180.0f, 270.0f}) {
        float radians = t * Engine::Math::kDeg2Rad;
        ExpectNear({std::sin(radians), 0, std::cos(radians)},
                   Quaternion::Euler(0, t, 0) * Directions::forward);
    }
}

TEST(MathConvention, CrossFollowsUpForwardRight) {
    ExpectNear(Directions::right, Engine::Cross(Directions::up, Directions::forward));
    ExpectNear(Directions::up, Engine::Cross(Directions::forward, Directions::right));
}

TEST(MathQuaternion, AngleSlerpAndInverse) {
    Quaternion a = Quaternion::Euler(0, 0, 0);
    Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(90.0f, Quaternion::Angle(a, b), 1e-2f);
    ExpectNear({0, 45, 0}, Quaternion::Slerp(a, b, 0.5f).eulerAngles(), 1e-2f);
    ExpectNear({0, 90, 0}, Quaternion::Slerp(a, b, 2.0f).eulerAngles(), 1e-2f);
    ExpectNear({0, 45, 0}, Quaternion::Lerp(a, b, 0.5f).eulerAngles(), 1e-2f);
    ExpectNear({0, 30, 0}, Quaternion::RotateTowards(a, b, 30).eulerAngles(), 1e-2f);
    EXPECT_TRUE(Quaternion::Inverse(b) * b == Quaternion::identity());
    ExpectNear(Directions::left,
               Quaternion::FromToRotation(Directions::right, Directions::left) * Directions::right);
}

TEST(MathVector, HelpersHandleZeroAndLimits) {
    ExpectNear(Vector3(0), Engine::Normalized(Vector3(0)));
    ExpectNear(Vector3(0, 0, 1), Engine::Normalized(Vector3(0, 0, 5)));
    ExpectNear(Vector3(0, 0, 3), Engine::MoveTowards(Vector3(0), Vector3(0, 0, 10), 3));
    ExpectNear(Vector3(0, 0, 10), Engine::MoveTowards(Vector3(0), Vector3(0, 0, 10), 30));
    ExpectNear(Vector3(3, 0, 0), Engine::Project(Vector3(3, 4, 0), Vector3(2, 0, 0)));
    ExpectNear(Vector3(0, 4, 0), Engine::ProjectOnPlane(Vector3(3, 4, 0), Vector3(1, 0, 0)));
    ExpectNear(Vector3(0), Engine::Project(Vector3(3, 4, 0), Vector3(0)));
    ExpectNear(Vector3(0, 0, 2), Engine::ClampMagnitude(Vector3(0, 0, 5), 2));
    EXPECT_NEAR(90.0f, Engine::Angle(Directions::forward, Directions::right), 1e-3f);
    EXPECT_NEAR(-90.0f, Engine::SignedAngle(Vector2(0, 1), Vector2(1, 0)), 1e-3f);
    EXPECT_NEAR(90.0f, Engine::SignedAngle(Directions::forward, Directions::right, Directions::up), 1e-3f);
    EXPECT_NEAR(5.0f, Engine::Distance(Vector3(0), Vector3(3, 4, 0)), 1e-5f);
    ExpectNear(Vector3(10), Engine::Lerp(Vector3(0), Vector3(10), 1.5f));
}

TEST(MathScalar, AnglesAndRanges) {
    EXPECT_NEAR(-20.0f, Engine::Math::DeltaAngle(10, 350), 1e-4f);
    EXPECT_NEAR(0.5f, Engine::Math::Repeat(2.5f, 1.0f), 1e-5f);
    EXPECT_NEAR(0.25f, Engine::Math::InverseLerp(0, 4, 1), 1e-5f);
    EXPECT_EQ(0.0f, Engine::Math::InverseLerp(2, 2, 1));
}

TEST(MathBounds, EncapsulateContainsAndMinMax) {
    Bounds box(Vector3(0), Vector3(2));
    ExpectNear(Vector3(1), box.extents());
    ExpectNear(Vector3(-1), box.min());
    box.Encapsulate(Vector3(3, 0, 0));
    ExpectNear(Vector3(1, 0, 0), box.center());
    ExpectNear(Vector3(4, 2, 2), box.size());
    box.Encapsulate(Bounds(Vector3(0, 5, 0), Vector3(2)));
    ExpectNear(Vector3(3, 6, 1), box.max());
    EXPECT_TRUE(box.Contains(Vector3(3, 6, 1)));
    EXPECT_FALSE(box.Contains(Vector3(3.1f, 0, 0)));
    EXPECT_TRUE(box.Intersects(Bounds(Vector3(4, 0, 0), Vector3(2))));
    EXPECT_FALSE(box.Intersects(Bounds(Vector3(10, 0, 0), Vector3(2))));
}

TEST(MathMatrix, TrsMapsPointsAndDirections) {
    Engine::Matrix4x4 m = Engine::TRS(Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0), Vector3(2));
    ExpectNear(Vector3(3, 2, 3), Engine::MultiplyPoint(m, Directions::forward));
    ExpectNear(Vector3(2, 0, 0), Engine::MultiplyVector(m, Directions::forward));
    EXPECT_EQ(Engine::Color::Lerp(Engine::Color::black(), Engine::Color::white(), 0.5f),
              Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
}

// The worked examples that the geometry helpers and the small scene behaviours are written for.

// A point turned about a pivot by Euler angles: pivot + R(angles) (point - pivot).
TEST(MathConvention, PointsTurnAboutAPivotByEulerAngles) {
    struct Case {
        Vector3 point;
        Vector3 pivot;
        Vector3 angles;
        Vector3 expected;
    };
    const std::vector<Case> cases = {
        // A heading of 90 turns forward into right and right into back.
        {{0, 0, 1}, {0, 0, 0}, {0, 90, 0}, {1, 0, 0}},
        {{2, 1, 1}, {1, 1, 1}, {0, 90, 0}, {1, 1, 0}},
        // Positive pitch tips forward down; positive roll lifts right up.
        {{1, 1, 2}, {1, 1, 1}, {90, 0, 0}, {1, 0, 1}},
        {{1, 0, 0}, {0, 0, 0}, {0, 0, 90}, {0, 1, 0}},
        // Roll first, then pitch, then heading: right -> up (roll) -> forward (pitch) -> right.
        {{1, 0, 0}, {0, 0, 0}, {90, 90, 90}, {1, 0, 0}},
        {{1, 0, 0}, {0, 0, 0}, {-90, 90, 90}, {-1, 0, 0}},
        {{0, 5, 0}, {0, 5, 0}, {10, 20, 30}, {0, 5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angles.x << "," << c.angles.y << "," << c.angles.z);
        ExpectNear(c.expected, c.pivot + Quaternion::Euler(c.angles) * (c.point - c.pivot));
    }
}

// Growing a box to the right keeps its left face (x grows to the right); growing it back keeps its
// front face (z grows forward).
TEST(MathConvention, BoxFacesFollowRightAndForward) {
    Bounds box(Vector3(0.0f), Vector3(2.0f));
    float oldSize = box.size().x;
    float newSize = oldSize + 2.0f;
    box.SetCenter(box.center() + Directions::right * ((newSize - oldSize) / 2.0f));
    box.SetSize(Vector3(newSize, box.size().y, box.size().z));
    EXPECT_FLOAT_EQ(4.0f, box.size().x);
    EXPECT_FLOAT_EQ(1.0f, box.center().x);
    EXPECT_FLOAT_EQ(-1.0f, box.min().x);

    Bounds deep(Vector3(0.0f), Vector3(2.0f));
    float oldDepth = deep.size().z;
    float newDepth = oldDepth * 3.0f;
    deep.SetCenter(deep.center() + Directions::back * ((newDepth - oldDepth) / 2.0f));
    deep.SetSize(Vector3(deep.size().x, deep.size().y, newDepth));
    EXPECT_FLOAT_EQ(1.0f, deep.max().z);
    EXPECT_FLOAT_EQ(-5.0f, deep.min().z);
}

// A line going down meets the ground plane (normal up) below its origin.
TEST(MathConvention, ALineGoingDownMeetsTheGroundBelow) {
    Vector3 origin(0, 10, 0);
    Vector3 planePoint(0, 2, 0);
    Vector3 direction = Directions::down;
    float d = -Engine::Dot(direction, Directions::up);
    ASSERT_GT(d, 0.00001f);
    float t = (origin.y - planePoint.y) / d;
    ExpectNear(Vector3(0, 2, 0), origin + direction * t);
}

// A camera pitched 90 looks straight down; placed to frame a box it sits above the box's centre at
// r / tan(fov / 2) (z of the target 0).
TEST(MathConvention, ACameraPitchedDownFramesABoxFromAbove) {
    Engine::World world;
    SceneObject* camera = SceneObject::Create("Camera");
    camera->transform()->SetEulerAngles(Vector3(90, 0, 0));
    ExpectNear(Directions::down, camera->transform()->forward());
    ExpectNear(Directions::forward, camera->transform()->up());
    Bounds box(Vector3(2, 0, 5), Vector3(2, 1, 1));
    float r = std::max(box.extents().x, std::max(box.extents().y, box.extents().z));
    float fieldOfView = 90.0f;
    float distance = r * 1.0f / std::tan(fieldOfView * Engine::Math::kDeg2Rad / 2.0f);
    Vector3 target(box.center().x, box.center().y, 0.0f);
    camera->transform()->SetLocalPosition(target - camera->transform()->forward() * distance);
    ExpectNear(Vector3(2, 1, 0), camera->transform()->position());
}

// Euler angles read back in 0..360; the +-180 wrap of the angle helpers names the same rotation, and a
// random set of angles in 0..360 is a rotation that reads back as an equal one.
TEST(MathConvention, EulerReadsBackInZeroTo360AndWrappedAnglesAreTheSameRotation) {
    ExpectNear(Vector3(0, 190, 0), Quaternion::Euler(0, -170, 0).eulerAngles());
    EXPECT_TRUE(Quaternion::Euler(0, -170, 0) == Quaternion::Euler(0, 190, 0));
    ExpectNear(Vector3(350, 0, 0), Quaternion::Euler(-10, 0, 0).eulerAngles());
    ExpectNear(Vector3(0, 0, 270), Quaternion::Euler(0, 0, -90).eulerAngles());
    for (const Vector3& angles :
         {Vector3(12, 200, 359), Vector3(300, 45, 181), Vector3(89, 270, 90), Vector3(271, 10, 20),
          Vector3(0, 359.5f, 0), Vector3(90, 30, 40), Vector3(270, 10, 25)}) {
        Quaternion q = Quaternion::Euler(angles);
        Vector3 back = q.eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(back[axis], 0.0f);
            EXPECT_LT(back[axis], 360.0f);
        }
        EXPECT_TRUE(Quaternion::Euler(back) == q);
    }
}

// Aiming at a target up and to the right: the look rotation reads as pitch 315 (up), heading 90; with
// the x axis locked (multiplied by 0) only the heading is kept.
TEST(MathConvention, AimingReadsTheLookRotationAsEulerAngles) {
    Engine::World world;
    SceneObject* aim = SceneObject::Create("Aim");
    Vector3 euler = Quaternion::LookRotation(Vector3(1, 1, 0) - aim->transform()->position()).eulerAngles();
    ExpectNear(Vector3(315, 90, 0), euler);
    aim->transform()->SetEulerAngles(euler * Vector3(1, 1, 1));
    ExpectNear(Engine::Normalized(Vector3(1, 1, 0)), aim->transform()->forward());
    aim->transform()->SetEulerAngles(euler * Vector3(0, 1, 0));
    ExpectNear(Directions::right, aim->transform()->forward());
}

// Children laid on a circle at (sin t, 0, cos t) face the centre with the look rotation of
// (centre - child) and away from it with the opposite one.
TEST(MathConvention, CircleChildrenFacingInAndOut) {
    Engine::World world;
    SceneObject* ring = SceneObject::Create("Ring");
    ring->transform()->SetPosition(Vector3(5, 0, 0));
    const std::vector<Vector3> expected = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
    const float facingCentre[] = {180, 270, 0, 90};
    for (int i = 0; i < 4; ++i) {
        float theta = 90.0f * static_cast<float>(i) * Engine::Math::kDeg2Rad;
        SceneObject* child = SceneObject::Create("Seat", ring->transform());
        child->transform()->SetLocalPosition(Vector3(std::sin(theta), 0.0f, std::cos(theta)));
        ExpectNear(expected[static_cast<std::size_t>(i)], child->transform()->localPosition());
        Vector3 toCentre = ring->transform()->position() - child->transform()->position();
        child->transform()->SetLocalRotation(Quaternion::LookRotation(toCentre));
        ExpectNear(Vector3(0, facingCentre[i], 0), child->transform()->localEulerAngles(), 1e-3f);
        ExpectNear(-expected[static_cast<std::size_t>(i)], child->transform()->forward());
        child->transform()->SetLocalRotation(Quaternion::LookRotation(-toCentre));
        ExpectNear(expected[static_cast<std::size_t>(i)], child->transform()->forward());
    }
}

// A ring of copies turned about the right axis: copy i at local Euler right * (360 / n * i).
TEST(MathConvention, RingCopiesTurnAboutTheRightAxis) {
    Engine::World world;
    SceneObject* ring = SceneObject::Create("Ring");
    const int amount = 4;
    const std::vector<Vector3> forwards = {{0, 0, 1}, {0, -1, 0}, {0, 0, -1}, {0, 1, 0}};
    for (int i = 0; i < amount; ++i) {
        SceneObject* copy = SceneObject::Create("Copy", ring->transform());
        copy->transform()->SetLocalEulerAngles(Directions::right * (360.0f / amount * static_cast<float>(i)));
        ExpectNear(forwards[static_cast<std::size_t>(i)], copy->transform()->forward());
    }
}

// World Euler angles of a child compose with its parent's: under a parent with heading 90 a local
// pitch of 30 reads as world (30, 90, 0); setting world angles under a turned parent reads back the
// same world angles; turning in own space about up by 90 turns forward into the parent's right.
TEST(MathConvention, WorldEulerAnglesUnderATurnedParent) {
    Engine::World world;
    SceneObject* parent = SceneObject::Create("Parent");
    parent->transform()->SetEulerAngles(Vector3(0, 90, 0));
    SceneObject* child = SceneObject::Create("Child", parent->transform());
    child->transform()->SetLocalEulerAngles(Vector3(30, 0, 0));
    ExpectNear(Vector3(30, 90, 0), child->transform()->eulerAngles(), 1e-3f);

    // Copy the target's world Euler plus an offset; keep fixed world angles.
    child->transform()->SetEulerAngles(parent->transform()->eulerAngles() + Vector3(0, 0, 10));
    ExpectNear(Vector3(0, 90, 10), child->transform()->eulerAngles(), 1e-3f);
    ExpectNear(Vector3(0, 0, 10), child->transform()->localEulerAngles(), 1e-3f);
    child->transform()->SetEulerAngles(Vector3(20, 45, 0));
    ExpectNear(Vector3(20, 45, 0), child->transform()->eulerAngles(), 1e-3f);
    ExpectNear(Vector3(20, 315, 0), child->transform()->localEulerAngles(), 1e-3f);

    // A simple rotator: own space about up, 180 degrees a second for half a second.
    child->transform()->SetLocalRotation(Quaternion::identity());
    child->transform()->Rotate(Directions::up, 180.0f * 0.5f, Engine::Space::Self);
    ExpectNear(Vector3(0, 0, -1), child->transform()->forward()); // the parent's right is world back
    ExpectNear(Vector3(0, 180, 0), child->transform()->eulerAngles(), 1e-3f);
}

} // namespace
