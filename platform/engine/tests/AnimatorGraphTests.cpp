/*
 * Plays graphs made in code on a castaway rig and checks the current state's name and the pose of
 * single parts. A test fills the fixture's clips and graphs, hands a graph to the animator with
 * Play, sets parameters and then steps the world by hand. A transition is taken at the end of a
 * frame's play, so the frame that fires it still shows the old pose and the new state starts to
 * move the rig one frame later. Many of the expected angles depend on that one-frame offset.
 */
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorGraph.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/test_support/AnimationRig.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using Engine::AnimatedProperty;
using Engine::AnimationClip;
using Engine::AnimationTrack;
using Engine::Animator;
using Engine::AnimatorConditionMode;
using Engine::AnimatorGraph;
using Engine::AnimatorParameterType;
using Engine::KeyInterpolation;
using Engine::Quaternion;
using Engine::Vector3;
using Engine::Vector4;

// A castaway's rig under an animator, and clips and graphs made in code.
class AnimatorGraphTest : public ::testing::Test {
protected:
    // The world is a member and so exists before this runs and creates the rig.
    void SetUp() override {
        root = EngineTesting::MakeCastawayRig("Character");
        animator = root->AddComponent<Animator>();
    }

    // The result of Find is dereferenced at once, so the path has to name a part of the rig.
    Engine::Transform& Part(const char* path) const { return *root->transform()->Find(path); }
    // An angle between two rotations has no sign: an arm at -90 reads as 90 here. Tests that care
    // about the direction compare with a quaternion instead.
    float ArmAngle() const { return EngineTesting::TurnedAngle(*root, "Hips/Torso/ArmL"); }

    // Rotations about z in degrees.
    static AnimationTrack Turn(const char* path, std::vector<float> times,
                               const std::vector<float>& degrees) {
        return EngineTesting::TurnTrack(path, std::move(times), degrees, Engine::Directions::forward);
    }
    static AnimationTrack Shift(const char* path, std::vector<float> times, std::vector<Vector4> positions) {
        return {path, AnimatedProperty::LocalPosition, KeyInterpolation::Linear, std::move(times),
                std::move(positions)};
    }

    // The graph is checked and its first state entered within this call: tests read the state
    // name, and the errors logged for bad entries, before stepping a frame.
    void Play(AnimatorGraph& graph) { animator->SetController(Engine::AssetRef<AnimatorGraph>(&graph)); }
    // Frames of 0.05 s up to the given time.
    void Run(float seconds) {
        // The slack keeps rounding in the summed steps from adding a frame, so 0.15 s is three
        // frames. A time between two frames is rounded up: 0.12 s would also take three.
        for (float done = 0.0f; done < seconds - 1e-4f; done += 0.05f) {
            world.Step(0.05f);
        }
    }

    // Members are destroyed in reverse order, so the clips and graphs still exist while the world
    // is torn down.
    EngineTesting::ClipSet clips;
    std::vector<std::unique_ptr<AnimatorGraph>> graphs;
    Engine::World world;
    Engine::SceneObject* root = nullptr;
    Animator* animator = nullptr;
};

// ---- the state machine ----

struct MachineStep {
    // The action runs before the frames of its step, and the state is the one expected after them.
    std::function<void(Animator&)> act;
    float seconds;
    const char* state;
};
struct MachineCase {
    const char* name;
    std::vector<MachineStep> steps;
};

class StateMachine : public AnimatorGraphTest, public ::testing::WithParamInterface<MachineCase> {
protected:
    // Idle, Run (Speed > 0.5), Carry (while Carry), Two (while Mode == 2), and Hit (0.3 s, from any
    // state on the Hit trigger, back to Idle at its end).
    AnimatorGraph& Graph() {
        // Four states share this clip, as the cases tell states apart by name and not by pose.
        AnimationClip* still = clips.Add(1.0f, true, {Turn("Hips/Torso/ArmL", {0.0f}, {0.0f})});
        AnimationClip* hit = clips.Add(0.3f, false, {Turn("Hips/Torso/ArmL", {0.0f, 0.3f}, {0.0f, 90.0f})});
        auto graph = std::make_unique<AnimatorGraph>();
        graph->AddParameter({"Speed", AnimatorParameterType::Float});
        graph->AddParameter({"Carry", AnimatorParameterType::Bool});
        graph->AddParameter({"Hit", AnimatorParameterType::Trigger});
        graph->AddParameter({"Mode", AnimatorParameterType::Int});
        AnimatorGraph::Layer layer{.name = "Base", .defaultState = "Idle"};
        for (const char* name : {"Idle", "Run", "Carry", "Two"}) {
            layer.states.push_back({.name = name, .clip = still});
        }
        layer.states.push_back({.name = "Hit", .clip = hit});
        using Mode = AnimatorConditionMode;
        // No duration is given, and the cases expect the new state to be current after a single
        // frame. With a fade the state being left would stay current until the fade ends.
        auto when = [](const char* from, const char* to, Mode mode, const char* parameter,
                       float threshold = 0.0f) {
            return AnimatorGraph::Transition{
                .from = from, .to = to, .conditions = {{mode, parameter, threshold}}};
        };
        // The order matters: Idle has three ways out, and the first one listed whose condition
        // holds is taken. Greater and Less are both strict, so at a Speed of exactly 0.5 neither
        // fires and the machine stays where it is. Hit returns without a condition, on an exit
        // time of 1.0, which is the whole length of its clip.
        layer.transitions = {
            when("Any State", "Hit", Mode::If, "Hit"),
            when("Idle", "Run", Mode::Greater, "Speed", 0.5f),
            when("Run", "Idle", Mode::Less, "Speed", 0.5f),
            when("Idle", "Carry", Mode::If, "Carry"),
            when("Carry", "Idle", Mode::IfNot, "Carry"),
            when("Idle", "Two", Mode::Equals, "Mode", 2.0f),
            when("Two", "Idle", Mode::NotEqual, "Mode", 2.0f),
            AnimatorGraph::Transition{.from = "Hit", .to = "Idle", .hasExitTime = true, .exitTime = 1.0f},
        };
        graph->AddLayer(std::move(layer));
        graphs.push_back(std::move(graph));
        return *graphs.back();
    }
};

TEST_P(StateMachine, FollowsItsParameters) {
    Play(Graph());
    EXPECT_EQ(animator->currentStateName(0), "Idle");
    float time = 0.0f;
    // The steps run on one animator without a reset, so each starts from the state and the
    // parameters left by the one before.
    for (const MachineStep& step : GetParam().steps) {
        if (step.act) {
            step.act(*animator);
        }
        Run(step.seconds);
        time += step.seconds;
        EXPECT_EQ(animator->currentStateName(0), step.state) << "at " << time << " s";
        EXPECT_TRUE(animator->IsInState(0, step.state));
    }
}

void Nothing(Animator&) {}

// Speed 0.5 is reached from Run and keeps Run; it takes 0.2 to fall back to Idle. In the exit case
// the first frame enters Hit, the next 0.2 s play two thirds of its 0.3 s clip, and another 0.15 s
// carry it to 0.35 s, past the end and back to Idle.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateMachine,
    ::testing::Values(
        MachineCase{
            "TriggerSetTwiceFiresOnce",
            {{[](Animator& a) {
                  a.SetTrigger("Hit");
                  // Setting a set trigger again adds nothing. Entering Hit uses it up, as the next
                  // step checks; a second firing would show as Hit instead of Idle in the last
                  // step.
                  a.SetTrigger("Hit");
              },
              0.05f, "Hit"},
             {[](Animator& a) { EXPECT_FALSE(a.IsTriggerSet(Animator::StringToHash("Hit"))); }, 0.4f, "Idle"},
             {Nothing, 0.5f, "Idle"}}},
        MachineCase{"BoolHoldsItsState",
                    {{[](Animator& a) { a.SetBool("Carry", true); }, 0.05f, "Carry"},
                     {Nothing, 1.0f, "Carry"},
                     {[](Animator& a) { a.SetBool("Carry", false); }, 0.05f, "Idle"}}},
        MachineCase{"FloatThresholds",
                    {{[](Animator& a) { a.SetFloat("Speed", 0.4f); }, 0.05f, "Idle"},
                     {[](Animator& a) { a.SetFloat("Speed", 0.6f); }, 0.05f, "Run"},
                     {[](Animator& a) { a.SetFloat("Speed", 0.5f); }, 0.05f, "Run"},
                     {[](Animator& a) { a.SetFloat("Speed", 0.2f); }, 0.05f, "Idle"}}},
        MachineCase{"IntegerEquality",
                    {{[](Animator& a) { a.SetInteger("Mode", 2); }, 0.05f, "Two"},
                     {[](Animator& a) { a.SetInteger("Mode", 3); }, 0.05f, "Idle"}}},
        MachineCase{"ExitTimeWaitsForTheClipsEnd",
                    {{[](Animator& a) { a.SetTrigger("Hit"); }, 0.05f, "Hit"},
                     {Nothing, 0.2f, "Hit"},
                     {Nothing, 0.15f, "Idle"}}},
        MachineCase{"FirstMatchInAuthoredOrderWins",
                    {{[](Animator& a) {
                          // Both ways out of Idle hold in the same frame, and Run is listed before
                          // Carry. Speed stays at 1, so nothing leads out of Run afterwards.
                          a.SetFloat("Speed", 1.0f);
                          a.SetBool("Carry", true);
                      },
                      0.05f, "Run"}}}),
    [](const auto& param) { return std::string(param.param.name); });

// ---- fades and blends ----

class Fades : public AnimatorGraphTest {
protected:
    // Idle (arm at 0) to Wave (90) on Wave, and Wave to Down (-90) on Down, each fading over 0.2 s.
    void SetUp() override {
        AnimatorGraphTest::SetUp();
        auto graph = std::make_unique<AnimatorGraph>();
        graph->AddParameter({"Wave", AnimatorParameterType::Bool});
        graph->AddParameter({"Down", AnimatorParameterType::Trigger});
        // No default state is named; the tests rely on starting in Idle, the first one listed.
        AnimatorGraph::Layer layer{.name = "Base"};
        // Each clip holds a single key, so the arm's angle depends on the progress of the fade and
        // not on the time within a clip.
        layer.states = {
            {.name = "Idle", .clip = clips.Add(1.0f, true, {Turn("Hips/Torso/ArmL", {0.0f}, {0.0f})})},
            {.name = "Wave", .clip = clips.Add(1.0f, true, {Turn("Hips/Torso/ArmL", {0.0f}, {90.0f})})},
            {.name = "Down", .clip = clips.Add(1.0f, true, {Turn("Hips/Torso/ArmL", {0.0f}, {-90.0f})})}};
        layer.transitions = {{.from = "Idle",
                              .to = "Wave",
                              .conditions = {{AnimatorConditionMode::If, "Wave"}},
                              .duration = 0.2f},
                             {.from = "Wave",
                              .to = "Down",
                              .conditions = {{AnimatorConditionMode::If, "Down"}},
                              .duration = 0.2f}};
        graph->AddLayer(std::move(layer));
        graphs.push_back(std::move(graph));
        Play(*graphs.back());
    }
};

// After the starting frame, 0.1 s of the 0.2 s fade is half of the way from 0 to 90 degrees. The
// name changes when the fade has ended, here after 0.25 s.
TEST_F(Fades, HalfWayThroughAFadeThePoseIsHalfWayAndTheLeftStateIsCurrent) {
    animator->SetBool("Wave", true);
    Run(0.05f); // the transition starts at the end of this frame's play
    Run(0.1f);
    EXPECT_NEAR(ArmAngle(), 45.0f, 0.1f);
    EXPECT_EQ(animator->currentStateName(0), "Idle");
    Run(0.15f);
    EXPECT_NEAR(ArmAngle(), 90.0f, 0.1f);
    EXPECT_EQ(animator->currentStateName(0), "Wave");
}

TEST_F(Fades, ATransitionFiredMidFadeStartsFromThePoseShown) {
    animator->SetBool("Wave", true);
    Run(0.05f);
    Run(0.1f); // 45 degrees, fading on by 22.5 a frame
    // Idle still counts as current here, yet the transition that fires is the one listed from
    // Wave: in the middle of a fade, the ways out of the state being faded to are followed.
    animator->SetTrigger("Down");
    Run(0.05f);
    // A reference to the live transform, so the checks below read the pose of their own moment.
    const Engine::Transform& arm = Part("Hips/Torso/ArmL");
    // This frame first moves the fade on to three quarters, 0.75 * 90 = 67.5, and then starts the
    // fade to Down. That angle becomes the new starting pose, where a jump back to 45 or on to 90
    // would show.
    EXPECT_NEAR(
        Quaternion::Angle(Quaternion::AngleAxis(67.5f, Engine::Directions::forward), arm.localRotation()),
        0.0f, 0.1f);
    Run(0.1f); // half-way from 67.5 to -90
    // Half-way is (67.5 - 90) / 2 = -11.25. The comparison is with a quaternion because ArmAngle
    // would accept +11.25 as well.
    EXPECT_NEAR(
        Quaternion::Angle(Quaternion::AngleAxis(-11.25f, Engine::Directions::forward), arm.localRotation()),
        0.0f, 0.1f);
    // Wave was never fully reached, so the name stays Idle until the second fade ends and then
    // goes straight to Down.
    EXPECT_EQ(animator->currentStateName(0), "Idle");
    Run(0.15f);
    EXPECT_NEAR(
        Quaternion::Angle(Quaternion::AngleAxis(-90.0f, Engine::Directions::forward), arm.localRotation()),
        0.0f, 0.1f);
    EXPECT_EQ(animator->currentStateName(0), "Down");
}

class Blends : public AnimatorGraphTest {
protected:
    // Move: a blend on Speed of Idle (threshold 0) and Walk (threshold 1), each keeping the arm at x
    // 0 and 2, and the torso moving through x and y over 1 s and 0.5 s.
    void SetUp() override {
        AnimatorGraphTest::SetUp();
        // The torso moves along x in this clip and along y in the other, so the progress of each
        // can be read separately from the blended position.
        AnimationClip* idle =
            clips.Add(1.0f, true,
                      {Shift("Hips/Torso/ArmL", {0.0f}, {Vector4(0.0f)}),
                       Shift("Hips/Torso", {0.0f, 1.0f}, {Vector4(0.0f), Vector4(1.0f, 0.0f, 0.0f, 0.0f)})});
        AnimationClip* walk =
            clips.Add(0.5f, true,
                      {Shift("Hips/Torso/ArmL", {0.0f}, {Vector4(2.0f, 0.0f, 0.0f, 0.0f)}),
                       Shift("Hips/Torso", {0.0f, 0.5f}, {Vector4(0.0f), Vector4(0.0f, 1.0f, 0.0f, 0.0f)})});
        auto graph = std::make_unique<AnimatorGraph>();
        graph->AddParameter({"Speed", AnimatorParameterType::Float});
        AnimatorGraph::Layer layer{.name = "Base"};
        // Authored out of order: the thresholds order the blend.
        layer.states = {{.name = "Move", .blendParameter = "Speed", .blend = {{walk, 1.0f}, {idle, 0.0f}}}};
        graph->AddLayer(std::move(layer));
        graphs.push_back(std::move(graph));
        Play(*graphs.back());
    }
};

// With thresholds 0 and 1 the speed is the weight of the walk clip, whose arm stands at x = 2: a
// speed of 0.25 gives 0.25 * 2 = 0.5. Speeds of -1 and 3 lie outside and give the pose of the
// nearest threshold. One frame is enough for a new value to show, as no transition is involved.
TEST_F(Blends, WeightsFollowTheParameterBetweenThresholds) {
    const struct {
        float speed;
        float armX;
    } cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f}, {1.0f, 2.0f}, {3.0f, 2.0f}};
    for (const auto& c : cases) {
        animator->SetFloat("Speed", c.speed);
        Run(0.05f);
        EXPECT_NEAR(Part("Hips/Torso/ArmL").localPosition().x, c.armX, 1e-4f) << "Speed " << c.speed;
    }
}

TEST_F(Blends, ClipsOfABlendPlayInStepByNormalisedTime) {
    animator->SetFloat("Speed", 0.5f);
    // Half of each: 0.75 s for the whole blend; at 0.375 s both clips are half-way.
    for (int frame = 0; frame < 3; ++frame) {
        // Stepped directly, since 0.375 s is not a whole number of the 0.05 s frames that Run
        // uses.
        world.Step(0.125f);
    }
    const Vector3 torso = Part("Hips/Torso").localPosition();
    // Half-way through, each clip has moved the torso by 0.5, and half the weight leaves 0.25 on
    // each axis. Clips playing on their own time would differ: x = 0.375 / 2 = 0.1875 and y = 0.75
    // / 2 = 0.375.
    EXPECT_NEAR(torso.x, 0.25f, 1e-4f);
    EXPECT_NEAR(torso.y, 0.25f, 1e-4f);
}

// ---- layers ----

TEST_F(AnimatorGraphTest, ALayerOverridesThoseBelowByItsWeightOnlyWithinItsMask) {
    // None of the clips below has a track for the head, so this position has to survive the played
    // frame.
    Part("Hips/Torso/Head").SetLocalPosition(Vector3(0.0f, 0.5f, 0.0f));
    AnimationClip* base = clips.Add(
        1.0f, true, {Turn("Hips/Torso/ArmL", {0.0f}, {10.0f}), Turn("Hips/Torso", {0.0f}, {10.0f})});
    // The upper clip turns the torso too, although its layer's mask lists the arm alone; this is
    // what shows the mask at work.
    AnimationClip* lift = clips.Add(
        1.0f, true, {Turn("Hips/Torso/ArmL", {0.0f}, {90.0f}), Turn("Hips/Torso", {0.0f}, {90.0f})});
    auto graph = std::make_unique<AnimatorGraph>();
    graph->AddLayer({.name = "Base", .states = {{.name = "Stand", .clip = base}}});
    graph->AddLayer({.name = "Arms",
                     .weight = 0.5f,
                     .mask = {"Hips/Torso/ArmL"},
                     .states = {{.name = "Lift", .clip = lift}}});
    graphs.push_back(std::move(graph));
    Play(*graphs.back());
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.5f);
    Run(0.05f);
    // The base puts the arm at 10 and the upper layer pulls it half of the way to 90: 10 + 0.5 *
    // 80 = 50. The torso lies outside the mask and keeps the base's 10. Both are local rotations,
    // so the torso's turn does not add to the arm's.
    EXPECT_NEAR(ArmAngle(), 50.0f, 0.1f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Part("Hips/Torso").localRotation()), 10.0f, 0.1f);
    // A part no clip moves keeps its pose.
    EXPECT_EQ(Part("Hips/Torso/Head").localPosition(), Vector3(0.0f, 0.5f, 0.0f));
    animator->SetLayerWeight(1, 0.0f);
    Run(0.05f);
    EXPECT_NEAR(ArmAngle(), 10.0f, 0.1f);
}

// ---- enabling, disabling ----

TEST_F(AnimatorGraphTest, DisabledThePoseStaysAndReEnabledTheLayersGoOnOrRestartAsKept) {
    // Both passes use the same animator; the second Play replaces the graph and has to begin in
    // Idle again, whatever the first pass left.
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept" : "not kept");
        AnimationClip* idle = clips.Add(1.0f, true, {Turn("Hips/Torso/ArmL", {0.0f}, {0.0f})});
        // The arm turns by 90 degrees a second, which is 4.5 a frame, so its angle tells how long
        // the state has played.
        AnimationClip* hit = clips.Add(1.0f, false, {Turn("Hips/Torso/ArmL", {0.0f, 1.0f}, {0.0f, 90.0f})});
        auto graph = std::make_unique<AnimatorGraph>();
        graph->AddParameter({"Hit", AnimatorParameterType::Trigger});
        graph->AddParameter({"Speed", AnimatorParameterType::Float});
        graph->AddLayer(
            {.name = "Base",
             .states = {{.name = "Idle", .clip = idle}, {.name = "Hit", .clip = hit}},
             .transitions = {
                 {.from = "Idle", .to = "Hit", .conditions = {{AnimatorConditionMode::If, "Hit"}}}}});
        graphs.push_back(std::move(graph));
        Play(*graphs.back());
        animator->SetKeepStateOnDisable(keep);
        animator->SetTrigger("Hit");
        // This frame takes the transition; the 0.5 s after it play the clip to its middle, at 45
        // degrees.
        Run(0.05f);
        Run(0.5f);
        const float shown = ArmAngle();
        EXPECT_NEAR(shown, 45.0f, 0.1f);
        animator->SetEnabled(false);
        // No transition uses this parameter. It is written while the animator is disabled, to
        // check at the end that the value outlasts enabling in both passes, even when the layers
        // restart.
        animator->SetFloat("Speed", 0.7f);
        Run(0.25f);
        EXPECT_NEAR(ArmAngle(), shown, 1e-3f);
        animator->SetEnabled(true);
        Run(0.05f);
        EXPECT_EQ(animator->currentStateName(0), keep ? "Hit" : "Idle");
        // Kept, the clip goes on from 45 by one frame to 49.5, and the 0.25 s spent disabled are
        // not caught up. Not kept, the layer is back in Idle with the arm at 0.
        EXPECT_NEAR(ArmAngle(), keep ? 49.5f : 0.0f, 0.1f);
        EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.7f);
    }
}

TEST_F(AnimatorGraphTest, AnInactiveObjectIsNotPlayed) {
    AnimationClip* turn = clips.Add(1.0f, false, {Turn("Hips/Torso/ArmL", {0.0f, 1.0f}, {0.0f, 90.0f})});
    auto graph = std::make_unique<AnimatorGraph>();
    graph->AddLayer({.name = "Base", .states = {{.name = "Turn", .clip = turn}}});
    graphs.push_back(std::move(graph));
    Play(*graphs.back());
    // With the state kept, the clip goes on from where it was when the object becomes active
    // again; a restart would show 4.5 degrees after one frame.
    animator->SetKeepStateOnDisable(true);
    Run(0.5f);
    root->SetActive(false);
    Run(0.25f);
    root->SetActive(true);
    Run(0.05f);
    // 0.55 s played at 90 degrees a second give 49.5. Had the inactive 0.25 s counted, it would be
    // 0.8 s and 72 degrees.
    EXPECT_NEAR(ArmAngle(), 49.5f, 0.1f);
}

// ---- bad data ----

TEST_F(AnimatorGraphTest, BadEntriesAreNamedAndLeftOutTheRestPlays) {
    // The rig has no tail. Two clips name it, one of them next to an arm track that must still
    // play.
    AnimationClip* pose =
        clips.Add(1.0f, true, {Turn("Hips/Torso/ArmL", {0.0f}, {30.0f}), Turn("Hips/Tail", {0.0f}, {5.0f})});
    AnimationClip* other = clips.Add(1.0f, true, {Turn("Hips/Tail", {0.0f}, {5.0f})});
    auto graph = std::make_unique<AnimatorGraph>();
    graph->SetName("Castaway");
    graph->AddParameter({"Go", AnimatorParameterType::Bool});
    // The first declaration stands, so the parameter remains a Bool: one parameter is counted
    // below, and SetBool still drives the last transition.
    graph->AddParameter({"Go", AnimatorParameterType::Float});
    // Of the four transitions the last one is sound; the others fail on an unknown state, an
    // unknown parameter and a numeric comparison on a Bool. The second Walk is a duplicate and has
    // no clip.
    graph->AddLayer(
        {.name = "Base",
         .defaultState = "Sleep",
         .states = {{.name = "Stand", .clip = pose}, {.name = "Walk", .clip = other}, {.name = "Walk"}},
         .transitions = {
             {.from = "Stand", .to = "Fly", .conditions = {{AnimatorConditionMode::If, "Go"}}},
             {.from = "Stand", .to = "Walk", .conditions = {{AnimatorConditionMode::If, "Gone"}}},
             {.from = "Stand", .to = "Walk", .conditions = {{AnimatorConditionMode::Greater, "Go"}}},
             {.from = "Stand", .to = "Walk", .conditions = {{AnimatorConditionMode::If, "Go"}}}}});
    graphs.push_back(std::move(graph));
    // Capturing has to begin before Play, which is where the graph's errors are logged.
    Log::Capture log;
    Play(*graphs.back());
    const char* expected[] = {
        "Animator graph \"Castaway\": the parameter \"Go\" is declared twice",
        "layer \"Base\", state \"Walk\" is declared twice",
        "layer \"Base\": the default state \"Sleep\" is unknown",
        "transition \"Stand\" -> \"Fly\": the state \"Fly\" is unknown; the transition is left out",
        "transition \"Stand\" -> \"Walk\": the parameter \"Gone\" is unknown; the transition is left out",
        "transition \"Stand\" -> \"Walk\": a condition does not fit the parameter \"Go\"",
    };
    for (const char* message : expected) {
        EXPECT_TRUE(log.Contains(Log::Level::Error, message)) << message;
    }
    // Comparing the count as well rules out errors beyond the six listed.
    EXPECT_EQ(log.Count(Log::Level::Error), std::size(expected));
    EXPECT_EQ(animator->parameterCount(), 1u);
    Run(0.1f);
    // The missing part is warned about once, however many clips name it.
    EXPECT_EQ(log.Count(Log::Level::Warning), 1u);
    EXPECT_TRUE(
        log.Contains(Log::Level::Warning, "Animator on \"Character\": the part \"Hips/Tail\" is missing"));
    // The arm at 30 shows that Stand plays in place of the unknown default state, and that the
    // missing tail did not stop the clip's other track.
    EXPECT_NEAR(ArmAngle(), 30.0f, 0.1f);
    animator->SetBool("Go", true);
    // The one transition that was kept still fires, and it leads to the first Walk.
    Run(0.05f);
    EXPECT_EQ(animator->currentStateName(0), "Walk");
}

} // namespace
