#include <gtest/gtest.h>

#include "platform/engine/tests/VectorExpectations.h"

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/MathUtils.h"
#include "platform/engine/math/Matrix.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"

namespace {

using Engine::Bounds;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;
namespace Directions = Engine::Directions;

using EngineTests::ExpectNear;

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

} // namespace
