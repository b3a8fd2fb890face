/*
 * Plays the tween presets in a stepped world and reads the transform or volume at known moments.
 * The fixture clears the shared runner around each test and creates one animated object. Most
 * tests build a preset, step the world to the boundaries of its parts and compare with worked
 * values. Others check what a preset is keyed by and linked to, since that decides how callers can
 * stop it and when it ends by itself. The audio and sequence tests add the components they need to
 * the same world.
 */
#include "foundation/tween_presets/PathMoveAnimations.h"
#include "foundation/tween_presets/PulseAnimations.h"
#include "foundation/tween_presets/RaiseAndDropAnimations.h"
#include "foundation/tween_presets/ShakeAnimations.h"
#include "foundation/tween_presets/SwingAnimations.h"
#include "foundation/tween_presets/TweenAnimationSequence.h"
#include "foundation/tween_presets/TweenExtensions.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/CaptureSink.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using Engine::Vector3;
namespace Presets = OrvelCore::Tools;

// An angle in (-180, 180].
float Signed(float degrees) {
    // The remainder can be negative, hence the two corrections. Euler angles may be read back as
    // 355 where the tests expect -5, so readings pass through here before they are compared.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) {
        a -= 360.0f;
    }
    if (a <= -180.0f) {
        a += 360.0f;
    }
    return a;
}

class TweenPresets : public ::testing::Test {
protected:
    void SetUp() override {
        // The runner is shared, so tweens or a default ease left there by something else could
        // change the results. Both are put into a known state before the object is made.
        Tween::Runner::shared().KillAll();
        Tween::Runner::shared().SetDefaultEase(Tween::Ease::OutQuad);
        object = Engine::SceneObject::Create("Animated");
        transform = object->transform();
    }
    // This runs before the fixture's members are destroyed, so the tweens are gone while their
    // world and transform still exist.
    void TearDown() override { Tween::Runner::shared().KillAll(); }

    // Frames of `seconds` until `until` seconds have passed, collecting `read()` at each frame end.
    template <typename Read>
    std::vector<float> Sample(float seconds, int frames, Read read) {
        std::vector<float> seen;
        // Each reading follows a step, so the first value belongs to time `seconds` and the
        // starting pose is not among the results.
        for (int i = 0; i < frames; ++i) {
            world.Step(seconds);
            seen.push_back(read());
        }
        return seen;
    }

    // The world is built with the fixture, before SetUp runs, so the object created there has a
    // world to live in.
    Engine::World world;
    Engine::SceneObject* object = nullptr;
    Engine::Transform* transform = nullptr;
};

TEST_F(TweenPresets, PulseScaleGoesOutAndBackInTheDuration) {
    transform->SetLocalScale(Vector3(3.0f));
    Tween::Sequence pulse = Presets::PulseAnimations::PulseScaleDefault(*transform, 1.0f, 1.2f, 0.5f);
    // The starting scale of 3 is replaced by the base scale as soon as the preset is made, before
    // any step.
    EXPECT_EQ(transform->localScale(), Vector3(1.0f));
    EXPECT_FLOAT_EQ(pulse.Duration(), 0.5f);
    world.Step(0.25f);
    EXPECT_NEAR(transform->localScale().x, 1.2f, 1e-4f);
    world.Step(0.25f);
    EXPECT_NEAR(transform->localScale().z, 1.0f, 1e-4f);
    // Out and back take 0.25 s each, so the sequence has just finished and is no longer active.
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweenPresets, PulseIsKeyedByAndLinkedToItsTransform) {
    Tween::Sequence pulse = Presets::PulseAnimations::PulseScaleDefault(*transform, 1.0f, 1.2f, 0.5f);
    // The transform is the pulse's key, so callers can ask about it without holding the sequence.
    EXPECT_TRUE(Tween::IsTweening(transform));
    // Nobody kills the pulse here. It has to end because its object is gone, well before its 0.5 s
    // are over.
    Engine::Destroy(object);
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweenPresets, ShakeLocalRotationZMakesTheStepPattern) {
    // The y angle of 30 is there to show at the end that a shake about z leaves the other axes
    // alone.
    transform->SetLocalEulerAngles(Vector3(0.0f, 30.0f, 0.0f));
    Tween::Sequence shake = Presets::ShakeAnimations::ShakeLocalRotationZ(*transform, 5.0f, 0.1f, 3.0f);
    EXPECT_NEAR(shake.Duration(), 0.25f, 1e-6f);
    // Ends of the five shakes and of the return: 0.025, 0.075, ..., 0.225, 0.25 s.
    world.Step(0.025f);
    // The first shake goes from the centre to one side and takes 0.025 s. The following ones cross
    // from side to side and take twice as long, which is why they are sampled with 0.05 s steps.
    std::vector<float> ends{Signed(transform->localEulerAngles().z)};
    for (const float z : Sample(0.05f, 4, [&] { return Signed(transform->localEulerAngles().z); })) {
        ends.push_back(z);
    }
    world.Step(0.025f);
    ends.push_back(Signed(transform->localEulerAngles().z));
    const std::vector<float> expected{-5.0f, 5.0f, -5.0f, 5.0f, -5.0f, 0.0f};
    // The loop below indexes both lists, so a wrong count has to stop the test here.
    ASSERT_EQ(ends.size(), expected.size());
    for (std::size_t i = 0; i < ends.size(); ++i) {
        EXPECT_NEAR(ends[i], expected[i], 0.05f) << "shake end " << i;
    }
    EXPECT_NEAR(transform->localEulerAngles().y, 30.0f, 1e-3f);
    EXPECT_FALSE(shake.IsActive());
}

TEST_F(TweenPresets, ShakeStepCounts) {
    struct Case {
        float steps;
        float expectedDuration; // of a 0.1 s step
    };
    // A fraction counts as a whole step and anything below one step as one. The length is then
    // (steps - 1) * 0.1 + 0.05: 2.5 counts as 3 and gives 0.25, and 0 counts as 1 and gives 0.05.
    const Case cases[] = {{3.0f, 0.25f}, {2.5f, 0.25f}, {2.0f, 0.15f}, {1.0f, 0.05f}, {0.0f, 0.05f}};
    for (const Case& c : cases) {
        Tween::Sequence shake =
            Presets::ShakeAnimations::ShakeLocalRotationZ(*transform, 5.0f, 0.1f, c.steps);
        EXPECT_NEAR(shake.Duration(), c.expectedDuration, 1e-6f) << c.steps;
        // The shake is ended before the next one is made, so that two shakes never hold the same
        // transform.
        shake.Kill();
    }
}

TEST_F(TweenPresets, ShakeRotationKeysItsTweensButNotTheSequence) {
    // The given sequence already lasts 1 s, and the two-step shake adds 0.15 s at its end.
    Tween::Sequence given = Tween::NewSequence().AppendInterval(1.0f);
    Tween::Sequence shake =
        Presets::ShakeAnimations::ShakeLocalRotationZ(*transform, 5.0f, 0.1f, 2.0f, given, "shake");
    // The preset returns the sequence it was given, not a new one.
    EXPECT_TRUE(shake == given);
    EXPECT_NEAR(shake.Duration(), 1.15f, 1e-6f);
    EXPECT_FALSE(Tween::IsTweening("shake")); // the tweens are inside the sequence
    // Killing by the key reaches nothing while the tweens sit inside a sequence, so the shake has
    // to be stopped through the sequence.
    EXPECT_EQ(Tween::Kill("shake"), 0);
}

TEST_F(TweenPresets, ShakeLocalPositionXAroundTheStartX) {
    transform->SetLocalPosition(Vector3(2.0f, 1.0f, 0.0f));
    Presets::ShakeAnimations::ShakeLocalPositionX(*transform, 0.5f, 0.2f, 2.0f, {}, "x");
    // Unlike the rotation shake, this preset puts the key where a lookup can find it.
    EXPECT_TRUE(Tween::IsTweening("x"));
    // The first shake lasts a quarter of the 0.2 s step and goes from 2 down to 2 - 0.5 = 1.5. The
    // next two cross to 2.5 and back in 0.1 s each, and a last 0.05 s returns to 2.
    const std::vector<float> xs = Sample(0.05f, 1, [&] { return transform->localPosition().x; });
    EXPECT_NEAR(xs[0], 1.5f, 1e-4f);
    const std::vector<float> more = Sample(0.1f, 2, [&] { return transform->localPosition().x; });
    EXPECT_NEAR(more[0], 2.5f, 1e-4f);
    EXPECT_NEAR(more[1], 1.5f, 1e-4f);
    world.Step(0.05f);
    EXPECT_NEAR(transform->localPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(transform->localPosition().y, 1.0f, 1e-6f);

    // Without a sequence or key of the caller's, the shake must still end together with the object
    // it moves.
    Tween::Sequence linked = Presets::ShakeAnimations::ShakeLocalPositionX(*transform, 0.5f, 0.2f, 2.0f);
    Engine::Destroy(object);
    world.Step(0.05f);
    world.Step(0.05f);
    EXPECT_FALSE(linked.IsActive());
}

TEST_F(TweenPresets, SwingsZWithTheDefaults) {
    // The x and y angles are set so that the checks at the end can show them untouched.
    transform->SetLocalEulerAngles(Vector3(10.0f, 20.0f, 0.0f));
    Tween::Sequence swing = Presets::SwingAnimations::SwingsZ(*transform, 1.0f);
    EXPECT_NEAR(swing.Duration(), 1.0f, 1e-6f);
    const std::vector<float> ends = Sample(0.2f, 5, [&] { return Signed(transform->localEulerAngles().z); });
    // The second to fourth swings fall short of 15 degrees by 0.75, 0.375 and 0.25, which is 0.75
    // divided by 1, 2 and 3. The fifth is the return to zero, and each part takes 0.2 s of the 1
    // s.
    const std::vector<float> expected{15.0f, -14.25f, 14.625f, -14.75f, 0.0f};
    for (std::size_t i = 0; i < ends.size(); ++i) {
        EXPECT_NEAR(ends[i], expected[i], 0.01f) << "swing " << i;
    }
    EXPECT_NEAR(transform->localEulerAngles().x, 10.0f, 1e-3f);
    EXPECT_NEAR(transform->localEulerAngles().y, 20.0f, 1e-3f);
}

TEST_F(TweenPresets, SingleSwingIsOnlyTheReturnOverTheWholeDuration) {
    transform->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 40.0f));
    // With a count of 1 there is no swing to 15 degrees. The angle goes straight from 40 to 0, so
    // halfway it stands at 20.
    Tween::Sequence swing = Presets::SwingAnimations::SwingsZ(*transform, 0.6f, 15.0f, 1);
    EXPECT_NEAR(swing.Duration(), 0.6f, 1e-6f);
    world.Step(0.3f);
    EXPECT_NEAR(Signed(transform->localEulerAngles().z), 20.0f, 1e-3f); // InOutQuad halfway
    world.Step(0.3f);
    EXPECT_NEAR(Signed(transform->localEulerAngles().z), 0.0f, 1e-3f);
}

TEST_F(TweenPresets, RaiseAndDrop) {
    transform->SetLocalPosition(Vector3(0.0f, 2.0f, 0.0f));
    transform->SetLocalScale(Vector3(0.5f));
    Tween::Sequence raise = Presets::RaiseAndDropAnimations::RaiseAndDrop(*transform, 1.0f, 0.3f, 0.5f,
                                                                          Tween::Ease::OutBounce, false);
    // The raise takes 0.3 s and the drop 0.5 s. The next step ends exactly at the top, at 2 + 1 =
    // 3.
    EXPECT_NEAR(raise.Duration(), 0.8f, 1e-6f);
    world.Step(0.3f);
    EXPECT_NEAR(transform->localPosition().y, 3.0f, 1e-4f);
    world.Step(0.25f);
    world.Step(0.25f);
    EXPECT_NEAR(transform->localPosition().y, 2.0f, 1e-4f);
    EXPECT_EQ(transform->localScale(), Vector3(0.5f)); // no scale without withScaleUp

    // With the defaults the scale grows along with the raise, from the 0.5 still set above to 1 at
    // the top.
    Presets::RaiseAndDropAnimations::RaiseAndDrop(*transform, 1.0f);
    world.Step(0.3f);
    EXPECT_NEAR(transform->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(transform->localPosition().y, 3.0f, 1e-4f);
}

// A preset given a transform plays in the transform's world while another world is current: the
// sequence is made on that world's runner, so it takes the transform's tweens, and its frames move
// the transform. A sequence of the current world would refuse them.
TEST_F(TweenPresets, PresetsPlayInTheirTransformsWorld) {
    using Make = std::function<Tween::Sequence(Engine::Transform&)>;
    struct Case {
        const char* name;
        Make make;
    };
    const std::vector<Case> cases = {
        {"pulse",
         [](Engine::Transform& t) {
             return Presets::PulseAnimations::PulseScaleDefault(t, 1.0f, 1.2f, 0.5f);
         }},
        {"rotation shake",
         [](Engine::Transform& t) {
             return Presets::ShakeAnimations::ShakeLocalRotationZ(t, 5.0f, 0.1f, 3.0f);
         }},
        {"position shake",
         [](Engine::Transform& t) {
             return Presets::ShakeAnimations::ShakeLocalPositionX(t, 0.5f, 0.2f, 2.0f);
         }},
        {"swings", [](Engine::Transform& t) { return Presets::SwingAnimations::SwingsZ(t, 1.0f); }},
        {"raise and drop",
         [](Engine::Transform& t) { return Presets::RaiseAndDropAnimations::RaiseAndDrop(t, 1.0f); }},
    };
    // Each preset changes only one of position, scale or z rotation, so a change in any of them
    // counts. The angle gets a tolerance because it is read back through Euler angles.
    const auto moved = [this] {
        return transform->localPosition() != Vector3(0.0f) || transform->localScale() != Vector3(1.0f) ||
               std::abs(Signed(transform->localEulerAngles().z)) > 1e-3f;
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // All three start at rest in each round. The pulse sets its base scale of 1 when it is
        // made, which equals this rest scale and does not count as a move.
        transform->SetLocalPosition(Vector3(0.0f));
        transform->SetLocalEulerAngles(Vector3(0.0f));
        transform->SetLocalScale(Vector3(1.0f));
        // The second world becomes the current one and lives for one round only. It is made after
        // the object, so the transform still belongs to the first world.
        Engine::World other;
        Log::Capture log;
        Tween::Sequence sequence = test.make(*transform);
        // A refused tween would show up as an error in the captured log.
        EXPECT_EQ(log.Count(Log::Level::Error), 0u);
        // The lookup finds a service without making one, so null shows that the preset did not
        // bring a runner into the wrong world.
        EXPECT_EQ(other.FindService<Tween::Runner>(), nullptr);
        // Stepping the other world must leave the transform still, and only the step of its own
        // world may move it.
        other.Step(0.1f);
        EXPECT_FALSE(moved());
        world.Step(0.1f);
        EXPECT_TRUE(moved());
        // Ended here so that it cannot write over the rest pose of the next round.
        sequence.Kill();
    }
}

TEST_F(TweenPresets, ParabolaTopPoint) {
    // The top lies midway in x and z. Its height is not just the higher end plus the factor: ends
    // at 0 and 2 with factor 1 give 4, while in the second check two ends at 3 with factor 2 give
    // 5.
    EXPECT_EQ(Presets::PathMoveAnimations::ParabolaTop(Vector3(0.0f), Vector3(4.0f, 2.0f, 0.0f), 1.0f),
              Vector3(2.0f, 4.0f, 0.0f));
    EXPECT_EQ(
        Presets::PathMoveAnimations::ParabolaTop(Vector3(1.0f, 3.0f, 1.0f), Vector3(1.0f, 3.0f, 5.0f), 2.0f),
        Vector3(1.0f, 5.0f, 3.0f));
}

TEST_F(TweenPresets, ParabolaMovesRiseByTheFactorAtTheMiddleAndKeepOrientation) {
    // A quarter turn that differs from the direction of travel would be lost if the path turned
    // the object to face along it.
    const Engine::Quaternion turned = Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    transform->SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    transform->SetRotation(turned);
    // Both ends are at y 1 and the factor is 1, so the top is at 2. The ease is made linear so
    // that half the time is also the middle of the path.
    Presets::PathMoveAnimations::ParabolaYMove(*transform, Vector3(4.0f, 1.0f, 0.0f), 0.5f, 1.0f)
        .SetEase(Tween::Ease::Linear);
    world.Step(0.25f);
    EXPECT_NEAR(transform->position().x, 2.0f, 1e-2f);
    EXPECT_NEAR(transform->position().y, 2.0f, 1e-2f);
    EXPECT_TRUE(transform->rotation() == turned);
    world.Step(0.25f);
    EXPECT_NEAR(transform->position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(transform->position().y, 1.0f, 1e-4f);

    // The parent stands at x 10, so local and world positions differ and a move in the wrong space
    // would show.
    auto* parent = Engine::SceneObject::Create("Parent");
    parent->transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    transform->SetParent(parent->transform(), false);
    transform->SetLocalPosition(Vector3(0.0f));
    // Straight path segments pass through the top point itself, which is why the height is
    // compared more tightly here than for the curve above.
    Presets::PathMoveAnimations::ParabolaYLocalMove(*transform, Vector3(0.0f, 0.0f, 2.0f), 0.5f, 0.5f, 10,
                                                    std::nullopt, Tween::PathType::Linear)
        .SetEase(Tween::Ease::Linear);
    world.Step(0.25f);
    EXPECT_NEAR(transform->localPosition().y, 0.5f, 1e-4f); // the top point, local
    EXPECT_NEAR(transform->position().x, 10.0f, 1e-4f);
}

// The fade needs nothing but volume() and SetVolume(), so this plain struct can stand in for a
// real source.
struct FakeAudioSource {
    float level = 1.0f;
    float volume() const { return level; }
    void SetVolume(float value) { level = value; }
};

TEST_F(TweenPresets, VolumeToFadesFromTheCurrentVolume) {
    FakeAudioSource source;
    Presets::TweenExtensions::VolumeTo(source, 0.0f, 1.0f).SetEase(Tween::Ease::Linear);
    // The level changes after the fade is made. At a quarter of the time 0.8 * 0.75 = 0.6 is
    // expected, where a start value read too early would give 0.75.
    source.level = 0.8f; // read when the tween starts
    world.Step(0.25f);
    EXPECT_NEAR(source.level, 0.6f, 1e-5f);
    // The fade is keyed by the source's address, and exactly one is found. It is killed before the
    // local source goes out of scope, so the runner keeps no pointer to it.
    EXPECT_EQ(Tween::KillTweensOf(&source), 1);
}

TEST_F(TweenPresets, VolumeToFadesAnAudioSourceAsHeardAndDiesWithTheSource) {
    // Ownership of the sink moves to the audio system, and the returned reference is used to read
    // what was played.
    auto& sink = Audio::AudioSystem::current().SetOutput(std::make_unique<Audio::CaptureSink>());
    Engine::SceneObject::Create("Listener")->AddComponent<Audio::AudioListener>();
    // One second of a constant 0.5 makes each output sample simply 0.5 times the volume, whatever
    // the playback position.
    const std::vector<float> level(48000, 0.5f);
    auto clip = Audio::AudioClip::Create("Music", level, 1, 48000);
    auto* source = Engine::SceneObject::Create("Music")->AddComponent<Audio::AudioSource>();
    // The source gets a plain pointer, so the local clip handle has to stay alive while the source
    // plays.
    source->SetClip(clip.get());
    source->SetLoop(true);
    source->Play();

    Presets::TweenExtensions::VolumeTo(*source, 0.0f, 0.5f).SetEase(Tween::Ease::Linear);
    world.Step(0.25f);
    EXPECT_NEAR(source->volume(), 0.5f, 1e-5f);
    // Halfway through the fade the volume is 0.5, so the last captured sample is 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(sink.Left(sink.frames() - 1), 0.25f, 1e-5f);
    // Destroyed mid-fade: the fade ends with it instead of writing to the freed source.
    Engine::Destroy(source->sceneObject());
    world.Step(0.1f);
    world.Step(0.1f);
    // The pointer serves only as a key here and is not followed, since its object is gone. Zero
    // means that no fade is left under it.
    EXPECT_EQ(Tween::KillTweensOf(source), 0);
    EXPECT_EQ(sink.Left(sink.frames() - 1), 0.0f);
}

// An authored move along local x, for the sequence tests.
class AuthoredMove : public Tween::TweenAnimation {
public:
    explicit AuthoredMove(float x)
        : _x(x) {}

protected:
    // Each move lasts 0.25 s and is linear, so half of it is reached after 0.125 s. The
    // component's own transform is the target.
    Tween::Handle CreateTween() override {
        return Tween::MoveLocalX(*transform(), _x, 0.25f).SetEase(Tween::Ease::Linear);
    }

private:
    float _x;
};

TEST_F(TweenPresets, TweenAnimationSequencePlaysTheEntriesInOrderAndLoops) {
    // The first move goes to 1 and the second back to 0, so the chain ends where it began and a
    // second loop repeats the same values.
    auto* first = object->AddComponent<AuthoredMove>(1.0f);
    auto* second = object->AddComponent<AuthoredMove>(0.0f);
    world.Step(0.1f); // the authored tweens wait, paused
    EXPECT_EQ(transform->localPosition().x, 0.0f);
    // The entries are played in the order of this list, and the 2 is the number of loops.
    auto* chain = object->AddComponent<Presets::TweenAnimationSequence>(
        std::vector<Engine::Ref<Tween::TweenAnimation>>{first, second}, 2);
    (void)chain;
    // Two moves of two frames each make a loop of four frames, so eight frames cover both loops.
    const std::vector<float> xs = Sample(0.125f, 8, [&] { return transform->localPosition().x; });
    // Started this frame: the first frame after Start plays from 0.
    const std::vector<float> expected{0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f};
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_NEAR(xs[i], expected[i], 1e-4f) << "frame " << i;
    }
    // Once the last loop is done, the authored tween has ended with the chain.
    EXPECT_FALSE(first->tween().IsActive());
}

TEST_F(TweenPresets, TweenAnimationSequenceWithoutEntriesIsEmptyAndEndless) {
    // The count is taken before the component exists, so the comparison below sees only what it
    // adds.
    const int before = Tween::Runner::shared().activeCount();
    object->AddComponent<Presets::TweenAnimationSequence>();
    world.Step(0.1f);
    world.Step(5.0f);
    // The one extra entry is the empty sequence. It is still there after more than 5 s because it
    // loops without end.
    EXPECT_EQ(Tween::Runner::shared().activeCount(), before + 1);
}

// The looped uses the game makes of the presets: a pulse repeated 3 times (1.5 s in all) and an
// endless attention shake (0.5 s wait, then a 10-step shake: 1.45 s a loop) linked to an object.
TEST_F(TweenPresets, LoopedPulseAndEndlessLinkedShake) {
    // The loop count is set on the sequence the preset returns, before its first step.
    Presets::PulseAnimations::PulseScaleDefault(*transform, 1.0f, 1.2f, 0.5f).SetLoops(3);
    const float expected[] = {1.2f, 1.0f, 1.2f, 1.0f, 1.2f, 1.0f};
    for (float e : expected) {
        world.Step(0.25f);
        EXPECT_NEAR(transform->localScale().x, e, 1e-4f);
    }
    // The pulse is over after the sixth step, so this step must change nothing, and no tween may
    // remain under the transform's key.
    world.Step(0.25f);
    EXPECT_NEAR(transform->localScale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(Tween::IsTweening(transform));

    auto* icon = Engine::SceneObject::Create("icon")->transform();
    // The loops and link belong to the outer sequence. The wait is appended before the shake, so
    // every pass begins with 0.5 s of rest.
    Tween::Sequence s = Tween::NewSequence().SetLoops(-1).SetLink(*object);
    s.AppendInterval(0.5f);
    Presets::ShakeAnimations::ShakeLocalRotationZ(*icon, 5.0f, 0.1f, 10.0f, s, icon);
    // Ten steps last 9 * 0.1 + 0.05 = 0.95 s, and the wait brings one pass to 1.45 s.
    EXPECT_NEAR(s.Duration(false), 1.45f, 1e-5f);
    for (int loop = 0; loop < 2; ++loop) {
        world.Step(0.25f);
        world.Step(0.25f);
        EXPECT_NEAR(Signed(icon->localEulerAngles().z), 0.0f, 1e-3f);
        world.Step(0.025f);
        EXPECT_NEAR(Signed(icon->localEulerAngles().z), -5.0f, 1e-2f);
        world.Step(0.05f);
        EXPECT_NEAR(Signed(icon->localEulerAngles().z), 5.0f, 1e-2f);
        // The steps of a pass add up to 0.5 + 0.025 + 0.05 + 17 * 0.05 + 0.025 = 1.45 s. If they
        // did not, the second pass would be read at shifted times.
        for (int i = 0; i < 17; ++i)
            world.Step(0.05f);
        world.Step(0.025f);
        EXPECT_NEAR(Signed(icon->localEulerAngles().z), 0.0f, 1e-2f);
    }
    // Two full passes are over and the sequence still runs, so only the destroyed link below can
    // end it.
    EXPECT_TRUE(s.IsActive());
    Engine::Destroy(object);
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_FALSE(s.IsActive());
}

} // namespace
