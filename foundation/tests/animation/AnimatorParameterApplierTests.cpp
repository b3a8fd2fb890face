/*
 * Checks a component that writes one configured animator parameter and can also move a layer's
 * weight over time. The fixture builds an object whose animator has a parameter of each tested
 * kind plus one extra layer, and Make adds an applier bound to that animator. Tests call the
 * applier and read the result back from the animator. Timed weight changes progress only as the
 * world is stepped, so those tests alternate calls with Step and compare the weight part way and
 * at the end.
 */
#include "foundation/animation/AnimatorParameterApplier.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/tween/Runner.h"

#include <gtest/gtest.h>

namespace {

using Engine::Animator;
using Engine::AnimatorParameterType;
using OrvelCore::Game::Misc::AnimatorParameterApplier;
using ValueType = AnimatorParameterApplier::ValueType;

class AnimatorParameterApplierTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tween runner is shared by the whole process, so a weight tween left by an earlier
        // test could go on running here; TearDown clears it for the same reason.
        Tween::Runner::shared().KillAll();
        object = Engine::SceneObject::Create("Character");
        animator = object->AddComponent<Animator>();
        animator->AddParameter("Count", AnimatorParameterType::Int);
        animator->AddParameter("Ratio", AnimatorParameterType::Float);
        animator->AddParameter("IsCarry", AnimatorParameterType::Bool);
        animator->AddParameter("Hit", AnimatorParameterType::Trigger);
        // Tests read weights through this index but configure appliers with a literal layerIndex
        // of 1, so both must name the same layer.
        layer = animator->AddLayer("Carry");
    }
    void TearDown() override { Tween::Runner::shared().KillAll(); }

    // Overwrites any animator in the passed settings. Each call adds one more applier to the same
    // object, which is how one test can use three side by side.
    AnimatorParameterApplier& Make(AnimatorParameterApplier::Settings settings) {
        settings.animator = animator;
        return *object->AddComponent<AnimatorParameterApplier>(std::move(settings));
    }

    Engine::World world;
    Engine::SceneObject* object = nullptr;
    Animator* animator = nullptr;
    int layer = 0;
};

TEST_F(AnimatorParameterApplierTest, ApplySetsTheParameterByItsKind) {
    Make({.name = "Count", .valueType = ValueType::Int, .valueInt = 7}).Apply();
    Make({.name = "Ratio", .valueType = ValueType::Float, .valueFloat = 0.4f}).Apply();
    // A trigger carries no value, so the name and kind are enough.
    Make({.name = "Hit", .valueType = ValueType::Trigger}).Apply();
    EXPECT_EQ(animator->GetInteger("Count"), 7);
    EXPECT_FLOAT_EQ(animator->GetFloat("Ratio"), 0.4f);
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("Hit")));
}

TEST_F(AnimatorParameterApplierTest, BoolApplierAppliesItsValueAndAnyOtherAsked) {
    auto& applier = Make({.name = "IsCarry", .valueType = ValueType::Bool, .valueBool = true});
    EXPECT_TRUE(applier.IsBool());
    EXPECT_EQ(applier.parameterName(), "IsCarry");
    applier.Apply();
    EXPECT_TRUE(animator->GetBool("IsCarry"));
    // The argument wins over the configured valueBool, which is still true.
    applier.ApplyAsBool(false);
    EXPECT_FALSE(animator->GetBool("IsCarry"));
}

TEST_F(AnimatorParameterApplierTest, CreateHashFollowsTheAnimatorsHash) {
    auto& applier = Make({.name = "Ratio", .valueType = ValueType::Float});
    applier.ApplyAsFloat(0.9f);
    // Written through the configured name and read through the animator's own hash, so 0.9 comes
    // back only if both hashes agree.
    EXPECT_FLOAT_EQ(animator->GetFloat(Animator::StringToHash("Ratio")), 0.9f);
}

TEST_F(AnimatorParameterApplierTest, WithoutLayerNoWeightIsTouched) {
    animator->SetLayerWeight(layer, 0.3f);
    // applyLayer is left out, so the layer index and the weight of 1.0 must be ignored by Apply
    // and by the release alike.
    auto& applier = Make(
        {.name = "Count", .valueType = ValueType::Int, .valueInt = 1, .layerIndex = 1, .layerWeight = 1.0f});
    applier.Apply();
    applier.ReleaseLayerWeight();
    // Gives a wrongly started tween time to show itself; without the step the weight could still
    // read 0.3.
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(layer), 0.3f);
    EXPECT_FALSE(applier.IsApplyLayer());
}

TEST_F(AnimatorParameterApplierTest, ApplyWithLayerMovesTheWeightAndReleaseTakesItBack) {
    auto& applier = Make({.name = "IsCarry",
                          .valueType = ValueType::Bool,
                          .valueBool = true,
                          .applyLayer = true,
                          .layerIndex = 1,
                          .layerWeight = 1.0f,
                          .layerWeightApplyDuration = 0.2f});
    applier.Apply();
    // The weight runs evenly from 0 to 1 over 0.2 s, so 0.1 s gives 0.5.
    world.Step(0.1f);
    EXPECT_NEAR(animator->GetLayerWeight(layer), 0.5f, 1e-4f);
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(layer), 1.0f);
    // The way back is timed as well: the weight is 0 after a further 0.2 s.
    applier.ReleaseLayerWeight();
    world.Step(0.2f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(layer), 0.0f);
}

TEST_F(AnimatorParameterApplierTest, ANewWeightChangeStopsTheRunningOneWhereItGotTo) {
    auto& applier = Make({.name = "Count", .layerIndex = 1});
    applier.SetLayerWeight(1.0f, 0.5f);
    world.Step(0.1f);
    // 0.2 s of a 0.5 s move from 0 to 1 leaves the weight at 0.4.
    world.Step(0.1f);
    EXPECT_NEAR(animator->GetLayerWeight(layer), 0.4f, 1e-4f);
    // The new move must replace the first. If both ran, the older one would keep pulling the
    // weight towards 1.
    applier.SetLayerWeight(0.0f, 0.5f);
    world.Step(0.25f); // from 0.4 halfway to 0
    EXPECT_NEAR(animator->GetLayerWeight(layer), 0.2f, 1e-4f);
    world.Step(0.25f);
    EXPECT_NEAR(animator->GetLayerWeight(layer), 0.0f, 1e-4f);
}

TEST_F(AnimatorParameterApplierTest, ZeroOrNegativeDurationsSetTheWeightAtOnce) {
    auto& applier = Make({.name = "Count", .layerIndex = 1});
    // No Step follows these calls, so the weight has to be written inside the call itself and not
    // by a tween.
    applier.SetLayerWeight(0.6f, 0.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(layer), 0.6f);
    applier.SetLayerWeight(0.2f, -1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(layer), 0.2f);
}

TEST_F(AnimatorParameterApplierTest, WithoutAnimatorItLogsAndDoesNothing) {
    // Added without Make, because Make would supply the animator.
    auto* applier = object->AddComponent<AnimatorParameterApplier>(
        AnimatorParameterApplier::Settings{.name = "Count", .valueType = ValueType::Int, .valueInt = 3});
    // Capturing starts after the component is added, so the two expected errors are one from Apply
    // and one from SetLayerWeight.
    Log::Capture log;
    applier->Apply();
    applier->SetLayerWeight(1.0f, 0.5f);
    EXPECT_EQ(log.Count(Log::Level::Error), 2u);
    // The settings survive the failed calls: once an animator is given, the same applier writes
    // its configured 3.
    applier->SetAnimator(animator);
    applier->Apply();
    EXPECT_EQ(animator->GetInteger("Count"), 3);
    EXPECT_EQ(applier->animator(), animator);
}

} // namespace
