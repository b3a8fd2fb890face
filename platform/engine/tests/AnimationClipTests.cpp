/*
 * Runs an AnimationClip through two tables: what it samples at a played time, and which tracks it
 * turns away. A sampling case adds one track, turns the played seconds into clip time with
 * ClipTime and compares the sample of track 0 with the expected value. A refusal case hands in a
 * malformed track, looks for a fragment of the reason and checks that the clip stayed empty.
 * Positions, scales and rotations share the Vector4 key form, a rotation being spelled out as x,
 * y, z, w.
 */
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/test_support/VectorExpectations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Engine::AnimatedProperty;
using Engine::AnimationClip;
using Engine::AnimationTrack;
using Engine::KeyInterpolation;
using Engine::Quaternion;
using Engine::Vector3;
using Engine::Vector4;

// The sign of the angle survives in the key: Turn(170) and Turn(-170) are quaternions with a
// negative dot product (cos 170 degrees, about -0.985), which is what the short-way case needs.
Vector4 Turn(float degrees) {
    const Quaternion q = Quaternion::AngleAxis(degrees, Engine::Directions::up);
    return Vector4(q.x(), q.y(), q.z(), q.w());
}

// The length and the key times are independent, so a clip may go on after its last key. The
// seconds are time played, which can exceed the length until ClipTime holds or wraps them.
struct SampleCase {
    const char* name;
    AnimatedProperty property;
    KeyInterpolation interpolation;
    std::vector<float> times;
    std::vector<Vector4> values;
    bool loop;
    float length;
    float seconds;
    Vector4 expected;
};

class ClipSampling : public ::testing::TestWithParam<SampleCase> {};

TEST_P(ClipSampling, GivesTheValueAtThePlayedTime) {
    const SampleCase& c = GetParam();
    AnimationClip clip;
    clip.SetLength(c.length);
    clip.SetLoop(c.loop);
    std::string problem;
    // Asserted rather than expected, because sampling track 0 below needs the track to be there.
    ASSERT_TRUE(clip.AddTrack({"Hips/ArmL", c.property, c.interpolation, c.times, c.values}, &problem))
        << problem;
    const Vector4 sampled = clip.Sample(0, clip.ClipTime(c.seconds));
    // Rotations are compared by angle, since q and -q are the same rotation: half-way between 170
    // and -170 degrees may come out as (0, 1, 0, 0) or (0, -1, 0, 0), and a comparison by
    // component would tell them apart.
    if (c.property == AnimatedProperty::LocalRotation) {
        const Quaternion got(sampled.x, sampled.y, sampled.z, sampled.w);
        const Quaternion want(c.expected.x, c.expected.y, c.expected.z, c.expected.w);
        EXPECT_LT(Quaternion::Angle(got, want), 0.05f);
    } else {
        EngineTesting::ExpectNear(Vector3(c.expected), Vector3(sampled), 1e-5f);
    }
}

const Vector4 kZero(0.0f);
const Vector4 kTwo(2.0f, 0.0f, 0.0f, 0.0f);

// The looping case plays 2.25 s of a 1 s clip, which wraps to 0.25 s and gives x = 0.5, the same
// as the first case. Without looping, 3 s is held at the end and gives the last key. The step case
// samples at 0.9 s, close to the second key, where a linear track would already give 1.8.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipSampling,
    ::testing::Values(SampleCase{"BetweenKeys",
                                 AnimatedProperty::LocalPosition,
                                 KeyInterpolation::Linear,
                                 {0.0f, 1.0f},
                                 {kZero, kTwo},
                                 false,
                                 1.0f,
                                 0.25f,
                                 Vector4(0.5f, 0.0f, 0.0f, 0.0f)},
                      SampleCase{"BeforeTheFirstKey",
                                 AnimatedProperty::LocalScale,
                                 KeyInterpolation::Linear,
                                 {0.5f, 1.0f},
                                 {Vector4(1.0f), kTwo},
                                 false,
                                 1.0f,
                                 0.1f,
                                 Vector4(1.0f)},
                      SampleCase{"AfterTheLastKey",
                                 AnimatedProperty::LocalPosition,
                                 KeyInterpolation::Linear,
                                 {0.0f, 1.0f},
                                 {kZero, kTwo},
                                 false,
                                 2.0f,
                                 1.5f,
                                 kTwo},
                      SampleCase{"PastTheEndHeld",
                                 AnimatedProperty::LocalPosition,
                                 KeyInterpolation::Linear,
                                 {0.0f, 1.0f},
                                 {kZero, kTwo},
                                 false,
                                 1.0f,
                                 3.0f,
                                 kTwo},
                      SampleCase{"WrappedWhenLooping",
                                 AnimatedProperty::LocalPosition,
                                 KeyInterpolation::Linear,
                                 {0.0f, 1.0f},
                                 {kZero, kTwo},
                                 true,
                                 1.0f,
                                 2.25f,
                                 Vector4(0.5f, 0.0f, 0.0f, 0.0f)},
                      SampleCase{"StepHoldsTheKey",
                                 AnimatedProperty::LocalPosition,
                                 KeyInterpolation::Step,
                                 {0.0f, 1.0f},
                                 {kZero, kTwo},
                                 false,
                                 1.0f,
                                 0.9f,
                                 kZero},
                      SampleCase{"SlerpBetweenKeys",
                                 AnimatedProperty::LocalRotation,
                                 KeyInterpolation::Linear,
                                 {0.0f, 1.0f},
                                 {Turn(0.0f), Turn(90.0f)},
                                 false,
                                 1.0f,
                                 0.5f,
                                 Turn(45.0f)},
                      // 170 and -170 degrees lie 20 degrees apart through 180, not 340 through 0.
                      SampleCase{"SlerpAcross180TakesTheShortWay",
                                 AnimatedProperty::LocalRotation,
                                 KeyInterpolation::Linear,
                                 {0.0f, 1.0f},
                                 {Turn(170.0f), Turn(-170.0f)},
                                 false,
                                 1.0f,
                                 0.5f,
                                 Turn(180.0f)}),
    [](const auto& param) { return std::string(param.param.name); });

// The problem is a fragment looked for inside the message, not its whole text.
struct BadTrack {
    const char* name;
    AnimationTrack track;
    const char* problem;
};

class ClipRefusesBadKeys : public ::testing::TestWithParam<BadTrack> {};

TEST_P(ClipRefusesBadKeys, LeavesTheTrackOutAndSaysWhy) {
    AnimationClip clip;
    std::string problem;
    EXPECT_FALSE(clip.AddTrack(GetParam().track, &problem));
    EXPECT_NE(problem.find(GetParam().problem), std::string::npos) << problem;
    EXPECT_TRUE(clip.tracks().empty());
}

// NaN compares false with every number, so an order check alone could let it through; it is
// expected to be refused by name, as a time and as a value.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// The unordered case repeats the time 1.0, so key times have to rise strictly, not merely avoid
// falling. The zero rotation uses the key that is a valid position elsewhere: a quaternion of
// length 0 cannot be normalised into a rotation.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipRefusesBadKeys,
    ::testing::Values(
        BadTrack{"NoPath",
                 {"", AnimatedProperty::LocalPosition, KeyInterpolation::Linear, {0.0f}, {kZero}},
                 "no path"},
        BadTrack{
            "NoKeys", {"Arm", AnimatedProperty::LocalPosition, KeyInterpolation::Linear, {}, {}}, "no keys"},
        BadTrack{"CountsDiffer",
                 {"Arm", AnimatedProperty::LocalPosition, KeyInterpolation::Linear, {0.0f, 1.0f}, {kZero}},
                 "2 times but 1 values"},
        BadTrack{
            "TimeNotFinite",
            {"Arm", AnimatedProperty::LocalPosition, KeyInterpolation::Linear, {0.0f, kNaN}, {kZero, kTwo}},
            "not a finite number"},
        BadTrack{"ValueNotFinite",
                 {"Arm", AnimatedProperty::LocalScale, KeyInterpolation::Linear, {0.0f}, {Vector4(kNaN)}},
                 "not a finite number"},
        BadTrack{"TimesUnordered",
                 {"Arm",
                  AnimatedProperty::LocalPosition,
                  KeyInterpolation::Linear,
                  {0.0f, 1.0f, 1.0f},
                  {kZero, kTwo, kTwo}},
                 "does not come after"},
        BadTrack{"ZeroRotation",
                 {"Arm", AnimatedProperty::LocalRotation, KeyInterpolation::Linear, {0.0f}, {kZero}},
                 "not a rotation"}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
