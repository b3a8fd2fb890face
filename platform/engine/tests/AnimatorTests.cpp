/*
 * Exercises the parameters and layer weights of an Animator that sits on an object created in a
 * live World. The fixture declares one parameter of four types, and the tests write through a name
 * or its hash and read back through the other. Calls that name a wrong parameter or layer are
 * judged by the entries a Log::Capture counts, so the capture has to exist before those calls.
 */
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

namespace {

using Engine::Animator;
using Engine::AnimatorParameterType;

class AnimatorComponent : public ::testing::Test {
protected:
    void SetUp() override {
        animator = Engine::SceneObject::Create("Character")->AddComponent<Animator>();
        animator->AddParameter("Speed", AnimatorParameterType::Float);
        animator->AddParameter("Stack", AnimatorParameterType::Int);
        animator->AddParameter("Carry", AnimatorParameterType::Bool);
        animator->AddParameter("Hit", AnimatorParameterType::Trigger);
    }

    // Built before SetUp runs, so a world already exists when the object is created. The animator
    // pointer does not own: the fixture never deletes it.
    Engine::World world;
    Animator* animator = nullptr;
};

TEST_F(AnimatorComponent, ParametersByNameAndByHash) {
    animator->SetFloat("Speed", 0.5f);
    // Set by hash and read by name below, the reverse of "Speed": this passes just when both
    // routes reach the same parameter.
    animator->SetInteger(Animator::StringToHash("Stack"), 3);
    animator->SetBool("Carry", true);
    animator->SetTrigger("Hit");
    EXPECT_FLOAT_EQ(animator->GetFloat(Animator::StringToHash("Speed")), 0.5f);
    EXPECT_EQ(animator->GetInteger("Stack"), 3);
    EXPECT_TRUE(animator->GetBool(Animator::StringToHash("Carry")));
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("Hit")));
    animator->ResetTrigger("Hit");
    EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToHash("Hit")));
}

TEST_F(AnimatorComponent, HashesAreStableAndDistinct) {
    EXPECT_EQ(Animator::StringToHash("Speed"), Animator::StringToHash(std::string("Speed")));
    EXPECT_NE(Animator::StringToHash("Speed"), Animator::StringToHash("speed"));
    // 2166136261 is above the largest int, 2147483647, so the cast gives the negative number with
    // the same 32 bits, -2128831035. Hashes are signed and may be negative.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));
}

TEST_F(AnimatorComponent, UnknownOrMistypedParametersWarnAndChangeNothing) {
    Log::Capture log;
    animator->SetFloat("Missing", 1.0f);
    // "Stack" exists but is an Int, and "Carry" below is a Bool. With the unknown name above, that
    // makes three refused calls and three warnings.
    animator->SetFloat("Stack", 2.0f);
    animator->SetTrigger("Carry");
    EXPECT_EQ(log.Count(Log::Level::Warning), 3u);
    EXPECT_EQ(animator->GetInteger("Stack"), 0);
    EXPECT_FALSE(animator->GetBool("Carry"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Missing"), 0.0f);
}

TEST_F(AnimatorComponent, LayerWeightsAreClampedAndChecked) {
    const int upper = animator->AddLayer("Upper Body");
    // One AddLayer gives a count of two, so an animator starts with a layer 0. That one has full
    // weight, while an added layer has none until it is set.
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(upper), 0.0f);
    animator->SetLayerWeight(upper, 0.25f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(upper), 0.25f);
    animator->SetLayerWeight(upper, 3.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(upper), 1.0f);
    Log::Capture log;
    // Index 5 is past the two layers and -1 is before them. Each call logs one error, and the
    // refused read answers 0.
    animator->SetLayerWeight(5, 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(-1), 0.0f);
    EXPECT_EQ(log.Count(Log::Level::Error), 2u);
}

TEST_F(AnimatorComponent, KeepsParametersWhileDisabled) {
    animator->SetBool("Carry", true);
    animator->SetFloat("Speed", 0.75f);
    animator->SetEnabled(false);
    // The steps before and after enabling give the world a chance to update the animator in both
    // states, so values lost in either would show below.
    world.Step(0.1f);
    animator->SetInteger("Stack", 4);
    animator->SetEnabled(true);
    world.Step(0.1f);
    EXPECT_TRUE(animator->GetBool("Carry"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.75f);
    EXPECT_EQ(animator->GetInteger("Stack"), 4);
}

} // namespace
