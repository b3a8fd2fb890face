#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(TweenWorld, NoWorldIsAClearError) {
    EXPECT_THROW(Tween::Runner::shared(), std::logic_error);
}

TEST(TweenWorld, TweensAdvanceAfterTheFramesOtherUpdateHooksWhoeverRegisteredFirst) {
    Engine::World world;
    float value = 0.0f;
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetEase(Tween::Ease::Linear);
    std::vector<float> seen;
    Engine::FrameHook reader = world.AddHook(Engine::FramePhase::Update, [&] { seen.push_back(value); });
    world.Step(0.25f);
    world.Step(0.25f);
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.25f}));
    EXPECT_FLOAT_EQ(value, 0.5f);
}

// Each world has its own runner, driven by its own frames and ended with it, whichever ends first.
class TweenTwoWorlds : public testing::TestWithParam<bool> {};

TEST_P(TweenTwoWorlds, EachWorldRunsAndEndsItsOwnTweens) {
    const bool firstEndsFirst = GetParam();
    float firstValue = 0.0f;
    float secondValue = 0.0f;
    auto keptByFirst = std::make_shared<int>(1);
    auto first = std::make_unique<Engine::World>();
    Tween::Runner& firstRunner = Tween::Runner::shared();
    Tween::To([&] { return firstValue; }, [&](float v) { firstValue = v; }, 1.0f, 1.0f)
        .SetEase(Tween::Ease::Linear);
    Tween::DelayedCall(10.0f, [keptByFirst] {});
    auto second = std::make_unique<Engine::World>();
    EXPECT_NE(&Tween::Runner::shared(), &firstRunner);
    Tween::To([&] { return secondValue; }, [&](float v) { secondValue = v; }, 1.0f, 1.0f)
        .SetEase(Tween::Ease::Linear);
    EXPECT_EQ(firstRunner.activeCount(), 2);
    EXPECT_EQ(Tween::Runner::shared().activeCount(), 1);

    // A world's frames drive its own runner by its own clock, also while another world is current.
    first->Step(0.25f);
    first->Step(0.25f);
    EXPECT_NEAR(firstValue, 0.5f, 1e-5f);
    EXPECT_EQ(secondValue, 0.0f);

    (firstEndsFirst ? first : second).reset();
    // The ended world's runner went with it, and with it what its tweens held.
    EXPECT_EQ(keptByFirst.use_count(), firstEndsFirst ? 1 : 2);
    Engine::World& left = firstEndsFirst ? *second : *first;
    EXPECT_EQ(&Tween::Runner::shared(), left.FindService<Tween::Runner>());
    left.Step(0.25f);
    left.Step(0.25f);
    EXPECT_NEAR(firstEndsFirst ? secondValue : firstValue, firstEndsFirst ? 0.5f : 1.0f, 1e-5f);
    (firstEndsFirst ? second : first).reset();
    EXPECT_EQ(keptByFirst.use_count(), 1);
    EXPECT_THROW(Tween::Runner::shared(), std::logic_error);
}

// A transform's tweens run on the runner of the transform's own world, whichever world is current
// when they start.
TEST(TweenWorld, TransformTweensRunInTheirTransformsWorld) {
    auto own = std::make_unique<Engine::World>();
    Engine::Transform& boat = *Engine::SceneObject::Create("Boat")->transform();
    auto other = std::make_unique<Engine::World>();
    Tween::Move(boat, Engine::Vector3(0, 0, 4), 1.0f).SetEase(Tween::Ease::Linear);
    EXPECT_EQ(Tween::Runner::shared().activeCount(), 0);
    other->Step(0.25f);
    EXPECT_EQ(boat.position().z, 0.0f);
    own->Step(0.25f);
    EXPECT_NEAR(boat.position().z, 1.0f, 1e-4f);
    // Ending the other world leaves the tween running.
    other.reset();
    own->Step(0.25f);
    EXPECT_NEAR(boat.position().z, 2.0f, 1e-4f);
}

// Handles kept by code that outlives the world (or the runner) read as dead ones once it ends.
TEST(TweenWorld, HandlesOutlivingTheirRunnerAreDead) {
    auto world = std::make_unique<Engine::World>();
    float value = 0.0f;
    Tween::Tweener tween = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    tween.SetId("kept");
    Tween::Sequence sequence = Tween::Runner::shared().NewSequence();
    world.reset();

    auto own = std::make_unique<Tween::Runner>();
    Tween::Tweener ownTween = own->DelayedCall(1.0f, [] {});
    own.reset();

    for (Tween::Tweener* handle : {&tween, &ownTween}) {
        EXPECT_FALSE(handle->IsActive());
        EXPECT_FALSE(handle->IsPlaying());
        EXPECT_EQ(handle->Duration(), 0.0f);
        EXPECT_EQ(handle->core(), nullptr);
        handle->SetId("again").SetDelay(1.0f);
        handle->Pause();
        handle->Complete();
        handle->Kill(true);
        EXPECT_FALSE(*handle == *handle);
    }
    EXPECT_FALSE(sequence.IsActive());
    sequence.Append(tween).AppendInterval(1.0f).AppendCallback([] {});
    EXPECT_EQ(value, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Orders, TweenTwoWorlds, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& order) {
                             return order.param ? std::string("FirstEndsFirst")
                                                : std::string("LastEndsFirst");
                         });

} // namespace
