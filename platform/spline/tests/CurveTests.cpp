/*
 * Checks the curve on small shapes whose answers can be worked out by hand: uneven points on a
 * line, a tight turn, a closed square, repeated points and a single point. The last test puts a
 * straight path on a moved, turned and scaled object and compares world results, then shortens the
 * path to see the error.
 */
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/test_support/VectorExpectations.h"
#include "platform/log/Log.h"
#include "platform/spline/Curve.h"
#include "platform/spline/SplinePath.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using Engine::Vector3;
using EngineTesting::ExpectNear;

TEST(SplineCurve, FractionsAreOfTheLengthWhateverThePointSpacing) {
    // Unevenly spaced points on a line: a quarter of the length is at x = 2.5 for both kinds.
    const std::array<Vector3, 4> points{Vector3(0.0f), Vector3(1.0f, 0, 0), Vector3(7.0f, 0, 0),
                                        Vector3(10.0f, 0, 0)};
    for (Spline::CurveType type : {Spline::CurveType::Linear, Spline::CurveType::CatmullRom}) {
        Spline::Curve curve;
        curve.Build(points, false, type, 0.5f, 16);
        EXPECT_NEAR(curve.length(), 10.0f, 1e-3f);
        // The length is 10, so a quarter lies in the second segment, 1.5 into its 6 units. Sharing
        // the fraction evenly among the three segments would instead give x = 0.75 on the linear
        // curve.
        const Spline::CurveSample quarter = curve.Sample(0.25f);
        EXPECT_NEAR(quarter.position.x, 2.5f, 0.05f);
        ExpectNear(Vector3(1, 0, 0), quarter.tangent);
        ExpectNear(Vector3(10, 0, 0), curve.PointAt(2.0f)); // clamped
    }
}

TEST(SplineCurve, CentripetalCurvesPassThroughTheirPointsWithoutCusps) {
    // A tight turn after a long run makes uniform Catmull-Rom overshoot into a loop; centripetal
    // keeps the tangent turning one way.
    const std::array<Vector3, 4> points{Vector3(0.0f), Vector3(10.0f, 0, 0), Vector3(10.0f, 0, 0.5f),
                                        Vector3(0.0f, 0, 0.5f)};
    Spline::Curve centripetal;
    centripetal.Build(points, false, Spline::CurveType::CatmullRom, 0.5f, 16);
    Spline::Curve uniform;
    // With alpha 0 the tangent at the second point is half the step between its neighbours, 5
    // along x, although the next segment is only 0.5 long. With alpha 0.5 it is about 0.41.
    uniform.Build(points, false, Spline::CurveType::CatmullRom, 0.0f, 16);
    // No point lies beyond x = 10, so whatever exceeds it is overshoot.
    float centripetalMaxX = 0.0f;
    float uniformMaxX = 0.0f;
    for (int i = 0; i <= 200; ++i) {
        const float f = static_cast<float>(i) / 200.0f;
        centripetalMaxX = std::max(centripetalMaxX, centripetal.PointAt(f).x);
        uniformMaxX = std::max(uniformMaxX, uniform.PointAt(f).x);
    }
    EXPECT_LT(centripetalMaxX, 10.6f);
    EXPECT_GT(uniformMaxX, centripetalMaxX);
    // Through every point: the second point lies at the first segment's end.
    const float firstSegment = 10.0f / centripetal.length();
    // The first segment bows in z towards the turn and is a little longer than 10, so this
    // fraction lands just short of the point; the tolerance allows for that.
    EXPECT_NEAR(centripetal.PointAt(firstSegment).x, 10.0f, 0.05f);
}

TEST(SplineCurve, ClosedCurvesJoinSmoothlyAndDegenerateInputsStayFinite) {
    const std::array<Vector3, 4> square{Vector3(0.0f), Vector3(4, 0, 0), Vector3(4, 0, 4), Vector3(0, 0, 4)};
    Spline::Curve closed;
    closed.Build(square, true, Spline::CurveType::CatmullRom, 0.5f, 16);
    ExpectNear(closed.Sample(0.0f).position, closed.Sample(1.0f).position);
    ExpectNear(closed.Sample(0.0f).tangent, closed.Sample(1.0f).tangent, 1e-3f);
    // Each of the four segments is at least as long as its side of 4, so the total is at least 16
    // and clears this bound easily.
    EXPECT_GT(closed.length(), 12.0f);

    // The first two points are equal, so the first segment is a single point and its chords have
    // no length.
    const std::array<Vector3, 3> repeated{Vector3(1.0f), Vector3(1.0f), Vector3(1.0f, 1.0f, 3.0f)};
    Spline::Curve curve;
    curve.Build(repeated, false, Spline::CurveType::CatmullRom, 0.5f, 16);
    for (float f : {0.0f, 0.5f, 1.0f}) {
        const Spline::CurveSample sample = curve.Sample(f);
        EXPECT_TRUE(std::isfinite(sample.position.z) && std::isfinite(sample.tangent.z)) << f;
    }
    // Fraction 0 falls in that point segment, where slope and chord both vanish, so this is
    // CurveSample's default tangent. It is also the direction to the third point.
    ExpectNear(Vector3(0, 0, 1), curve.Sample(0.0f).tangent);

    const std::array<Vector3, 1> single{Vector3(1.0f)};
    // Reuses the curve built above, so this also checks that a failed build leaves nothing of the
    // former shape.
    curve.Build(single, false, Spline::CurveType::CatmullRom, 0.5f, 16);
    EXPECT_FALSE(curve.valid());
    EXPECT_EQ(curve.length(), 0.0f);
}

TEST(SplinePathEvaluate, GivesWorldPositionsAndDirectionsOfTheObjectSpacePoints) {
    Engine::World world;
    auto* object = Engine::SceneObject::Create("Path");
    object->transform()->SetPosition(Vector3(0, 2, 0));
    object->transform()->SetEulerAngles(Vector3(0, 90, 0));
    object->transform()->SetLocalScale(Vector3(2.0f));
    auto* path = object->AddComponent<Spline::SplinePath>();
    path->SetType(Spline::CurveType::Linear);
    path->SetPoints({Vector3(0.0f), Vector3(0, 0, 4)});
    // The points are 4 apart and the object's scale is 2.
    EXPECT_NEAR(path->length(), 8.0f, 1e-4f);
    const Spline::CurveSample half = path->Evaluate(0.5);
    // Half the path is 2 along local z: doubled by the scale, turned onto world x and raised by
    // the object's height of 2.
    ExpectNear(Vector3(4, 2, 0), half.position);
    ExpectNear(Vector3(1, 0, 0), half.tangent);

    // The path was already read, so this also checks that new points replace a built curve.
    path->SetPoints({Vector3(0.0f)});
    Log::Capture log;
    ExpectNear(Vector3(0, 2, 0), path->Evaluate(0.5).position);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "SplinePath Path has fewer than two points"));
}

} // namespace
