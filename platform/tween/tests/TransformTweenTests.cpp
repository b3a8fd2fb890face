/*
 * Runs the transform tweens end to end: each test makes tweens on the shared runner, steps the
 * fixture's world and compares the transform with values worked out by hand. Linear easing is set
 * wherever a value is checked mid-way, so that progress equals elapsed time over duration. Later
 * tests cover punches, shakes and paths, and then what happens to tweens when their target or
 * linked object is destroyed.
 */
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/test_support/VectorExpectations.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using Engine::Vector3;
using Tween::Ease;

using EngineTesting::ExpectNear;

// A world whose frames drive the shared runner, and one object to tween.
class TransformTweens : public ::testing::Test {
protected:
    void SetUp() override {
        // Starts each test with no tweens left on the shared runner, and with a fixed seed so that
        // the random shakes repeat from run to run.
        Tween::Runner::shared().KillAll();
        Engine::Random::InitState(7);
        object = Engine::SceneObject::Create("Tweened");
        transform = object->transform();
    }
    // Setters and callbacks here capture locals of the test body by reference. Those are gone by
    // now, so no such tween may be stepped again.
    void TearDown() override { Tween::Runner::shared().KillAll(); }

    // Frames of `seconds` each (at most the engine's longest frame, 1/3 s).
    void Run(float seconds, int frames = 1) {
        // A longer span has to be split into several frames: one step of 0.5 s would be cut to 1/3
        // s and the expected values would no longer match.
        for (int i = 0; i < frames; ++i) {
            world.Step(seconds);
        }
    }

    Engine::World world;
    Engine::SceneObject* object = nullptr;
    Engine::Transform* transform = nullptr;
};

TEST_F(TransformTweens, TheWorldsFramesDriveTheSharedRunner) {
    Tween::MoveLocal(*transform, Vector3(4.0f, 0.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    Run(0.25f);
    ExpectNear(transform->localPosition(), Vector3(1.0f, 0.0f, 0.0f));
    // With time stopped the first tween holds at x = 1. The second ignores the time scale through
    // `SetUpdate(true)`, so a 0.25 s frame takes y a quarter of the way to 2 while x stays put.
    Engine::Time::SetTimeScale(0.0f);
    Run(0.25f);
    ExpectNear(transform->localPosition(), Vector3(1.0f, 0.0f, 0.0f));
    Tween::MoveLocalY(*transform, 2.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Run(0.25f);
    ExpectNear(transform->localPosition(), Vector3(1.0f, 0.5f, 0.0f));
}

TEST_F(TransformTweens, PositionsAbsoluteRelativeAndPerAxis) {
    auto* parent = Engine::SceneObject::Create("Parent");
    parent->transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    // Passing false keeps the local values, so the parent's offset of 10 tells local moves from
    // world moves in the checks below.
    transform->SetParent(parent->transform(), false);
    transform->SetLocalPosition(Vector3(1.0f, 2.0f, 3.0f));

    Tween::MoveLocalX(*transform, 3.0f, 1.0f).SetEase(Ease::Linear);
    Tween::MoveLocalZ(*transform, 1.0f, 1.0f).SetEase(Ease::Linear).SetRelative();
    Run(0.25f, 2);
    // Half way, x has gone from 1 towards 3, and z, being relative, from 3 towards 3 + 1. Each
    // axis tween must leave the other axes alone, or the two would overwrite each other and y
    // would not stay 2.
    ExpectNear(transform->localPosition(), Vector3(2.0f, 2.0f, 3.5f));
    Run(0.25f, 2);
    ExpectNear(transform->localPosition(), Vector3(3.0f, 2.0f, 4.0f));

    Tween::Move(*transform, Vector3(20.0f, 0.0f, 0.0f), 0.5f).SetEase(Ease::Linear);
    Run(0.25f, 2);
    ExpectNear(transform->position(), Vector3(20.0f, 0.0f, 0.0f));
    // Relative to the world position: half of +1 is added to y, and x keeps the 20 reached by the
    // move before.
    Tween::MoveY(*transform, 1.0f, 0.5f).SetRelative().SetEase(Ease::Linear);
    Run(0.25f);
    ExpectNear(transform->position(), Vector3(20.0f, 0.5f, 0.0f));
}

TEST_F(TransformTweens, LocalJumpHopsToItsEnd) {
    // Two hops of height 1 share the second, so each lasts 0.5 s and covers 2 units of x. A hop is
    // a parabola, 4h(1 - h) at its fraction h: a quarter in gives 4 * 0.25 * 0.75 = 0.75.
    Tween::LocalJump(*transform, Vector3(4.0f, 0.0f, 0.0f), 1.0f, 2, 1.0f).SetEase(Ease::Linear);
    Run(0.125f);
    ExpectNear(transform->localPosition(), Vector3(0.5f, 0.75f, 0.0f)); // a quarter into the first hop
    Run(0.125f);
    ExpectNear(transform->localPosition(), Vector3(1.0f, 1.0f, 0.0f)); // top of the first hop
    Run(0.25f);
    ExpectNear(transform->localPosition(), Vector3(2.0f, 0.0f, 0.0f)); // landed between the hops
    Run(0.25f, 2);
    ExpectNear(transform->localPosition(), Vector3(4.0f, 0.0f, 0.0f));
}

TEST_F(TransformTweens, LocalAndUniformScale) {
    Tween::ScaleLocal(*transform, 3.0f, 1.0f).SetEase(Ease::Linear);
    Run(0.25f, 2);
    ExpectNear(transform->localScale(), Vector3(2.0f));
    // The first tween still has half a second to run and would go on writing the scale. The kill
    // leaves it at 2, which is where the next tween starts: half way to (2, 4, 6) is (2, 3, 4).
    Tween::KillTweensOf(transform);
    Tween::ScaleLocal(*transform, Vector3(2.0f, 4.0f, 6.0f), 0.5f).SetEase(Ease::Linear);
    Run(0.25f);
    ExpectNear(transform->localScale(), Vector3(2.0f, 3.0f, 4.0f));
}

TEST_F(TransformTweens, RotationShortestWayOrWithFullTurns) {
    // From 350 to 10 the short way is +20 degrees, so half time lies at 360, read back as 0.
    // Blending the plain numbers would give 180.
    transform->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 350.0f));
    Tween::RotateLocal(*transform, Vector3(0.0f, 0.0f, 10.0f), 1.0f).SetEase(Ease::Linear);
    Run(0.25f, 2);
    EXPECT_NEAR(transform->localEulerAngles().z, 0.0f, 1e-3f); // through 0, not back through 180
    Run(0.25f, 2);
    EXPECT_NEAR(transform->localEulerAngles().z, 10.0f, 1e-3f);

    transform->SetLocalEulerAngles(Vector3(0.0f));
    int turnsSeen = 0;
    float lastY = 0.0f;
    Tween::RotateLocal(*transform, Vector3(0.0f, 1440.0f, 0.0f), 1.0f, Tween::RotateMode::FullTurns)
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            const float y = transform->localEulerAngles().y;
            // The angle read back wraps at 360, so a drop from one frame to the next marks a
            // finished turn.
            if (y < lastY) {
                ++turnsSeen;
            }
            lastY = y;
        });
    // Four turns in 32 frames make 45 degrees a frame. After 31 frames the angle is 1395, three
    // full turns and 315 degrees, well clear of the next wrap, so rounding cannot change the
    // count.
    Run(1.0f / 32.0f, 31);
    EXPECT_EQ(turnsSeen, 3);
    Run(1.0f / 32.0f);
    // The end may read as 0 or as just under 360. Adding 1 before the modulo brings both close to
    // 1.
    EXPECT_NEAR(std::fmod(transform->localEulerAngles().y + 1.0f, 360.0f), 1.0f, 1e-2f);
}

TEST_F(TransformTweens, RelativeFullTurnsContinueEachLoop) {
    Tween::RotateLocal(*transform, Vector3(0.0f, 0.0f, -360.0f), 1.0f, Tween::RotateMode::FullTurns)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, Tween::LoopType::Incremental);
    Run(0.25f);
    EXPECT_NEAR(transform->localEulerAngles().z, 270.0f, 1e-3f);
    // Each loop goes on from where the last one ended: 1.75 turns of -360 are -630 degrees, which
    // is 90 after adding two full turns. The earlier check is a quarter turn, -90, read as 270.
    Run(0.25f, 6); // 1.75 turns in all
    EXPECT_NEAR(transform->localEulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(TransformTweens, LookAtTurnsToFaceThePoint) {
    Tween::LookAt(*transform, Vector3(5.0f, 0.0f, 0.0f), 0.5f);
    // Only the end is checked, so the default ease does not matter.
    Run(0.25f, 2);
    ExpectNear(transform->forward(), Vector3(1.0f, 0.0f, 0.0f));
}

TEST_F(TransformTweens, PunchScaleSwingsAndReturns) {
    transform->SetLocalScale(Vector3(1.0f));
    float largest = 0.0f;
    float smallest = 10.0f;
    // The extremes are gathered on every update, since the swing peaks between the start and the
    // end, where the scale is back at 1. The punch adds at most 0.5, which bounds the largest
    // value at 1.5.
    Tween::PunchScale(*transform, Vector3(0.5f), 1.0f, 10, 1.0f).OnUpdate([&] {
        largest = std::max(largest, transform->localScale().x);
        smallest = std::min(smallest, transform->localScale().x);
    });
    Run(0.01f, 100);
    ExpectNear(transform->localScale(), Vector3(1.0f));
    EXPECT_GT(largest, 1.4f);
    EXPECT_LE(largest, 1.5f);
    EXPECT_LT(smallest, 0.7f); // elasticity 1 swings past the start

    // Reset so that the first punch's low point does not count. With elasticity 0 the scale swings
    // only to the punch's side and never drops below its start, apart from rounding.
    smallest = 10.0f;
    Tween::PunchScale(*transform, Vector3(0.5f), 1.0f, 10, 0.0f).OnUpdate([&] {
        smallest = std::min(smallest, transform->localScale().x);
    });
    Run(0.01f, 100);
    EXPECT_GE(smallest, 1.0f - 1e-5f);
}

TEST_F(TransformTweens, ShakesStayWithinStrengthAndEndWhereTheyStarted) {
    transform->SetLocalPosition(Vector3(1.0f, 1.0f, 1.0f));
    float farthest = 0.0f;
    Tween::ShakePosition(*transform, 1.0f, 0.5f).OnUpdate([&] {
        farthest = std::max(farthest, Engine::Distance(transform->localPosition(), Vector3(1.0f)));
    });
    // One frame more than the duration needs: 0.01f is slightly below 0.01, so a hundred of them
    // can add up to just under a second and leave the shake unfinished.
    Run(0.01f, 101);
    ExpectNear(transform->localPosition(), Vector3(1.0f));
    EXPECT_GT(farthest, 0.1f);
    // The strength limits each axis by itself, so the farthest point is the corner of a cube, 0.5
    // * sqrt(3) or about 0.87 away. The lower bound above proves that the object moved at all.
    EXPECT_LE(farthest, 0.5f * std::sqrt(3.0f));

    transform->SetLocalEulerAngles(Vector3(0.0f, 30.0f, 0.0f));
    Tween::ShakeRotation(*transform, 0.5f, Vector3(0.0f, 0.0f, 20.0f));
    Run(0.05f, 11);
    ExpectNear(transform->localEulerAngles(), Vector3(0.0f, 30.0f, 0.0f), 1e-3f);
}

TEST_F(TransformTweens, PathsRunThroughTheirPointsAtConstantSpeed) {
    const std::array<Vector3, 3> points{Vector3(0.0f), Vector3(2.0f, 2.0f, 0.0f), Vector3(4.0f, 0.0f, 0.0f)};
    const Engine::Quaternion turned = Engine::Quaternion::Euler(0.0f, 45.0f, 0.0f);
    transform->SetLocalRotation(turned);
    Tween::LocalPath(*transform, points, 1.0f, Tween::PathType::CatmullRom, 20).SetEase(Ease::Linear);
    Run(0.25f, 2);
    ExpectNear(transform->localPosition(), Vector3(2.0f, 2.0f, 0.0f),
               1e-2f); // symmetric: the top at half time
    // A path moves the object without turning it.
    EXPECT_TRUE(transform->localRotation() == turned);
    Run(0.25f, 2);
    ExpectNear(transform->localPosition(), Vector3(4.0f, 0.0f, 0.0f));

    // The segments are 1 and 3 long. At constant speed a quarter of the time covers 1 of 4 units
    // and lands on the middle point; giving each segment equal time would reach only x = 0.5. The
    // parent's height of 5 would show up in y if the points were taken as local.
    const std::array<Vector3, 3> line{Vector3(0.0f), Vector3(1.0f, 0.0f, 0.0f), Vector3(4.0f, 0.0f, 0.0f)};
    auto* parent = Engine::SceneObject::Create("Parent");
    parent->transform()->SetPosition(Vector3(0.0f, 5.0f, 0.0f));
    transform->SetParent(parent->transform(), true);
    Tween::Path(*transform, line, 1.0f, Tween::PathType::Linear).SetEase(Ease::Linear);
    Run(0.25f);
    ExpectNear(transform->position(), Vector3(1.0f, 0.0f, 0.0f)); // a quarter of the length, in world space
}

TEST_F(TransformTweens, TweensDieWithTheirTargetOrLinkedObject) {
    auto* other = Engine::SceneObject::Create("Link");
    bool completed = false;
    float value = 0.0f;
    auto linked = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                      .SetLink(*other)
                      .OnComplete([&] { completed = true; });
    auto move = Tween::MoveLocal(*transform, Vector3(1.0f), 1.0f);
    Run(0.25f);
    Engine::Destroy(other);
    Engine::Destroy(object);
    Run(0.25f); // destroyed at the end of that frame
    // Only 0.75 s of the 1 s tweens has passed, so neither can have ended by completing, and
    // `completed` staying false shows that `OnComplete` does not run for a tween that dies with
    // its object.
    Run(0.25f);
    EXPECT_FALSE(linked.IsActive());
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TransformTweens, SequenceMembersOfDestroyedObjectsAreSkipped) {
    auto* other = Engine::SceneObject::Create("Link");
    float linkedValue = 0.0f;
    float kept = 0.0f;
    auto sequence =
        Tween::NewSequence()
            .Append(Tween::To([&] { return linkedValue; }, [&](float v) { linkedValue = v; }, 1.0f, 1.0f)
                        .SetEase(Ease::Linear)
                        .SetLink(*other))
            .Join(Tween::MoveLocalX(*transform, 1.0f, 1.0f))
            .Join(Tween::To([&] { return kept; }, [&](float v) { kept = v; }, 1.0f, 1.0f)
                      .SetEase(Ease::Linear));
    Run(0.25f);
    // Destroyed at once, between frames, so the next step already meets members whose objects are
    // gone.
    Engine::DestroyImmediate(other);
    Engine::DestroyImmediate(object);
    Run(0.25f);
    // The linked member stops at its last written value while the remaining one advances to 0.5:
    // losing members neither ends the sequence nor holds up its time.
    EXPECT_FLOAT_EQ(linkedValue, 0.25f);
    EXPECT_FLOAT_EQ(kept, 0.5f);
    EXPECT_TRUE(sequence.IsActive());
}

TEST_F(TransformTweens, KillTweensOfATargetOnly) {
    auto* other = Engine::SceneObject::Create("Other");
    Tween::MoveLocal(*transform, Vector3(1.0f), 1.0f);
    Tween::ScaleLocal(*transform, 2.0f, 1.0f);
    auto kept = Tween::MoveLocal(*other->transform(), Vector3(1.0f), 1.0f);
    // Matching is by target, so the move and the scale both count although no frame has run yet,
    // and the other object's tween is untouched.
    EXPECT_EQ(Tween::KillTweensOf(transform), 2);
    EXPECT_TRUE(kept.IsActive());
}

} // namespace
