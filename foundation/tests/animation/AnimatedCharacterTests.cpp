/*
 * Checks how parameter appliers drive an animator: a layer weight raised over time, a trigger
 * fired again and again from a routine, and an applier read from authored JSON. The fixture builds
 * one graph in code and attaches it to a rig in a world of its own. Tests call Apply, step the
 * world by fixed frames and then read joint angles, layer weights and states. Layers are addressed
 * by the order in which SetUp adds them: 0 is "Base", 1 is "Carry" and 2 is "Actions".
 */
#include "foundation/animation/AnimationTypes.h"
#include "foundation/animation/AnimatorParameterApplier.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimatorGraph.h"
#include "platform/engine/assets/ObjectTreeReader.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/routines/Routine.h"
#include "platform/engine/test_support/AnimationRig.h"
#include "platform/json/Json.h"
#include "platform/tween/Runner.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::AnimationClip;
using Engine::Animator;
using Engine::AnimatorConditionMode;
using Engine::AnimatorGraph;
using Engine::AnimatorParameterType;
using EngineTesting::TurnTrack;
using OrvelCore::Game::Misc::AnimatorParameterApplier;
using ValueType = AnimatorParameterApplier::ValueType;

// A castaway's rig and a graph of three layers: "Base" idling with a bent torso, "Carry" (weight 0,
// masked to the left arm) holding the arms up while Carry, and "Actions" with "Empty" and a 0.6 s
// "Hit" swing of the right arm from any state on the Hit trigger, back to "Empty" at the swing's end,
// each fading 0.1 s.
class AnimatedCharacter : public ::testing::Test {
protected:
    void SetUp() override {
        // The tween runner is shared by the whole process, so tweens left by another test are
        // killed before this one starts, and this test's own in TearDown.
        Tween::Runner::shared().KillAll();
        root = EngineTesting::MakeCastawayRig("Castaway");
        AnimationClip* idle = clips.Add(1.0f, true, {TurnTrack("Hips/Torso", {0.0f}, {5.0f})});
        // The clip also turns the right arm and the torso, which the layer's mask leaves out.
        // Without those tracks the test could not tell a working mask from a missing one.
        AnimationClip* carry = clips.Add(1.0f, true,
                                         {TurnTrack("Hips/Torso/ArmL", {0.0f}, {90.0f}),
                                          TurnTrack("Hips/Torso/ArmR", {0.0f}, {90.0f}),
                                          TurnTrack("Hips/Torso", {0.0f}, {30.0f})});
        // The swing does not loop and peaks at 120 degrees halfway, at 0.3 s.
        AnimationClip* hit =
            clips.Add(0.6f, false, {TurnTrack("Hips/Torso/ArmR", {0.0f, 0.3f, 0.6f}, {0.0f, 120.0f, 0.0f})});
        graph.AddParameter({"Carry", AnimatorParameterType::Bool});
        graph.AddParameter({"Hit", AnimatorParameterType::Trigger});
        graph.AddLayer({.name = "Base", .states = {{.name = "Idle", .clip = idle}}});
        graph.AddLayer(
            {.name = "Carry",
             .weight = 0.0f,
             .mask = {"Hips/Torso/ArmL"},
             .states = {{.name = "Empty"}, {.name = "Hold", .clip = carry}},
             .transitions = {
                 {.from = "Empty", .to = "Hold", .conditions = {{AnimatorConditionMode::If, "Carry"}}},
                 {.from = "Hold", .to = "Empty", .conditions = {{AnimatorConditionMode::IfNot, "Carry"}}}}});
        graph.AddLayer(
            {.name = "Actions",
             .states = {{.name = "Empty"}, {.name = "Hit", .clip = hit}},
             .transitions = {
                 {.from = "Any State",
                  .to = "Hit",
                  .conditions = {{AnimatorConditionMode::If, "Hit"}},
                  .duration = 0.1f},
                 {.from = "Hit", .to = "Empty", .hasExitTime = true, .exitTime = 1.0f, .duration = 0.1f}}});
        animator = root->AddComponent<Animator>();
        animator->SetController(Engine::AssetRef<AnimatorGraph>(&graph));
    }
    void TearDown() override { Tween::Runner::shared().KillAll(); }

    float Angle(const char* path) const { return EngineTesting::TurnedAngle(*root, path); }
    // Each frame is 0.05 s, so Run(6) covers 0.3 s.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.Step(0.05f);
        }
    }

    // Members are destroyed in reverse order, so the world goes before the graph and the clips
    // that its animator uses by pointer. Keep clips and graph declared ahead of it.
    EngineTesting::ClipSet clips;
    AnimatorGraph graph;
    Engine::World world;
    Engine::SceneObject* root = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatedCharacter, RaisingCarryOverItsDurationMovesOnlyTheArm) {
    auto* carry = root->AddComponent<AnimatorParameterApplier>(
        AnimatorParameterApplier::Settings{.name = "Carry",
                                           .valueType = ValueType::Bool,
                                           .valueBool = true,
                                           .animator = animator,
                                           .applyLayer = true,
                                           .layerIndex = 1,
                                           .layerWeight = 1.0f,
                                           .layerWeightApplyDuration = 0.3f});
    // With "Carry" still at weight 0, the torso shows only the idle clip's 5 degrees.
    Run(1);
    EXPECT_NEAR(Angle("Hips/Torso"), 5.0f, 0.01f);
    carry->Apply();
    // Three frames are 0.15 s, half of the 0.3 s raise: the weight is 0.5 and the arm shows half
    // of the held 90 degrees, 45.
    Run(3);
    EXPECT_NEAR(animator->GetLayerWeight(1), 0.5f, 1e-4f);
    EXPECT_NEAR(Angle("Hips/Torso/ArmL"), 45.0f, 0.1f);
    Run(3);
    EXPECT_NEAR(Angle("Hips/Torso/ArmL"), 90.0f, 0.1f);
    // The rest of the body keeps the base layer's pose.
    EXPECT_NEAR(Angle("Hips/Torso"), 5.0f, 0.01f);
    EXPECT_NEAR(Angle("Hips/Torso/ArmR"), 0.0f, 0.01f);
    EXPECT_NEAR(Angle("Hips/Torso/Head"), 0.0f, 0.01f);
    EXPECT_EQ(animator->currentStateName(1), "Hold");
    // The release is given six frames, as long as the raise took, to bring the arm back to rest.
    carry->ReleaseLayerWeight();
    Run(6);
    EXPECT_NEAR(Angle("Hips/Torso/ArmL"), 0.0f, 0.1f);
}

// Swings as a tree-hitting character does: wait while the actions layer is in "Hit", then ask for
// a swing and give it 0.4 s to land.
class Swinger : public Engine::Behaviour {
public:
    Animator* animator = nullptr;
    AnimatorParameterApplier* hit = nullptr;
    std::vector<float> asked;

    // Never finishes by itself. The check comes before the first request, so a swing already
    // playing is waited out, one frame at a time.
    Engine::Routine Swing() {
        while (true) {
            while (animator->IsInState(2, "Hit")) {
                co_await Engine::NextFrame{};
            }
            hit->Apply();
            asked.push_back(elapsed);
            // Without this pause the loop could come back to the check before the layer has
            // entered "Hit" and ask again at once. The clip lasts 0.6 s, so after 0.4 s the inner
            // loop holds the routine for the rest.
            co_await Engine::WaitForSeconds{0.4f};
        }
    }

    // Advanced by the test after each world step, so a request made during a step is stamped with
    // the time at which that step began. Gaps between requests are not affected.
    float elapsed = 0.0f;
};

TEST_F(AnimatedCharacter, ARoutineLoopingOnHitSwingsOncePerClip) {
    auto* hit = root->AddComponent<AnimatorParameterApplier>(AnimatorParameterApplier::Settings{
        .name = "Hit", .valueType = ValueType::Trigger, .animator = animator});
    auto* swinger = root->AddComponent<Swinger>();
    swinger->animator = animator;
    swinger->hit = hit;
    swinger->StartRoutine(swinger->Swing());
    int swings = 0;
    bool inHit = false;
    float peak = 0.0f;
    std::vector<float> peaks;
    for (int frame = 0; frame < 60; ++frame) { // 3 s
        world.Step(0.05f);
        swinger->elapsed += 0.05f;
        // Counts entries into "Hit", not frames spent there: inHit still holds the previous
        // frame's answer and is updated only afterwards.
        if (animator->IsInState(2, "Hit") && !inHit) {
            ++swings;
        }
        inHit = animator->IsInState(2, "Hit");
        peak = std::max(peak, Angle("Hips/Torso/ArmR"));
        // A swing's peak is recorded once the layer has left "Hit" and the arm is back within 1
        // degree of rest, so the fade to "Empty" still belongs to that swing. Resetting the peak
        // to 0 keeps the following idle frames from recording it again.
        if (!inHit && peak > 0.0f && Angle("Hips/Torso/ArmR") < 1.0f) {
            peaks.push_back(peak);
            peak = 0.0f;
        }
    }
    // One swing for each time it was asked, each the whole clip before the next is asked for.
    ASSERT_GE(swinger->asked.size(), 3u);
    // The last request may come too near the end of the run for its swing to begin: five requests
    // allow four or five swings.
    EXPECT_LE(swings, static_cast<int>(swinger->asked.size()));
    EXPECT_GE(swings, static_cast<int>(swinger->asked.size()) - 1);
    // The routine's own pause is only 0.4 s, so a gap of 0.6 s shows that it also waited for the
    // state to end.
    for (std::size_t i = 1; i < swinger->asked.size(); ++i) {
        EXPECT_GE(swinger->asked[i] - swinger->asked[i - 1], 0.6f);
    }
    for (const float each : peaks) {
        // The bound lies below the keyed 120 degrees, leaving room for frames and fades that miss
        // the exact top.
        EXPECT_GT(each, 100.0f);
    }
    EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToHash("Hit")));
}

TEST_F(AnimatedCharacter, AnAuthoredApplierAppliesToTheAnimatorItNames) {
    // Comes before reading, because the tree refers to the component types by name.
    OrvelCore::Game::Misc::RegisterAnimationTypes();
    // The applier's "_animator" refers to id 1, the object that holds both components, and must
    // resolve to the Animator on it. An apply duration of 0 asks for the layer weight at once.
    const Engine::Json character = Engine::Json::Parse(R"({"name": "Helper", "id": 1, "components": [
        {"type": "Animator", "fields": {"_controller": null, "_keepStateOnDisable": true}},
        {"type": "AnimatorParameterApplier", "fields": {"_name": "Carry", "_valueType": "Bool", "_valueInt": 0,
          "_valueFloat": 0, "_valueBool": true, "_assignAnimator": true, "_animator": {"ref": 1},
          "_applyLayer": true, "_layerIndex": 1, "_layerWeight": 0.5, "_layerWeightApplyDuration": 0}}]})");
    Engine::ObjectTreeReader reader("Helper.json");
    Engine::SceneObject* helper = reader.Add(character, nullptr);
    ASSERT_EQ(reader.Finish(), 0);
    auto* authored = helper->GetComponent<Animator>();
    EXPECT_TRUE(authored->keepStateOnDisable());
    // The authored controller is null, so the fixture's graph supplies the "Carry" parameter and
    // the layer 1 that the applier addresses.
    authored->SetController(Engine::AssetRef<AnimatorGraph>(&graph));
    auto* applier = helper->GetComponent<AnimatorParameterApplier>();
    ASSERT_EQ(applier->animator(), authored);
    EXPECT_TRUE(applier->IsAssignAnimator());
    // No frame is stepped after this call, so both the parameter and the weight must be set by
    // Apply itself.
    applier->Apply();
    EXPECT_TRUE(authored->GetBool("Carry"));
    EXPECT_FLOAT_EQ(authored->GetLayerWeight(1), 0.5f);
}

} // namespace
