#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <functional>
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

// The kills given an engine object and the runner of an object act on the object's world while
// another is current; a sequence takes no tween of another world's runner (that world would free it
// under the sequence).
TEST(TweenWorld, CallsGivenAnObjectActOnItsWorld) {
    auto own = std::make_unique<Engine::World>();
    Engine::Transform& boat = *Engine::SceneObject::Create("Boat")->transform();
    auto other = std::make_unique<Engine::World>();
    float speed = 0.0f;
    Tween::Runner::of(boat).To([&] { return speed; }, [&](float v) { speed = v; }, 1.0f, 1.0f).SetId(&boat);
    EXPECT_EQ(&Tween::Runner::of(boat), own->FindService<Tween::Runner>());
    EXPECT_TRUE(Tween::IsTweening(&boat));
    EXPECT_EQ(Tween::Kill(&boat), 1);
    Tween::Move(boat, Engine::Vector3(0, 0, 4), 1.0f);
    EXPECT_EQ(Tween::KillTweensOf(&boat), 1);
    EXPECT_EQ(own->FindService<Tween::Runner>()->activeCount(), 0);

    Log::Capture log;
    Tween::Sequence foreign = Tween::NewSequence();
    foreign.Append(Tween::Move(boat, Engine::Vector3(0, 0, 4), 1.0f));
    EXPECT_EQ(log.Count(Log::Level::Error), 1u);
    own.reset();
    other->RunFor(2.0f);
    EXPECT_FALSE(foreign.IsActive());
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

// A callback runs from its tween's own copy taken out for the call: one that sets callbacks in its
// place, kills its tween, completes every tween, starts many (the runner's rows move) or ends its
// world goes on reading what it captured (the sanitizer would see a freed one), from a frame or from
// a completion asked outside of one.
TEST(TweenWorld, CallbacksMayChangeTweensAndEndTheWorldWhileTheyRun) {
    using Act = std::function<void(Engine::World&, Tween::Tweener&)>;
    struct Case {
        const char* name;
        Act act;
    };
    std::vector<float> started(300, 0.0f);
    const std::vector<Case> cases = {
        {"setting callbacks in its place",
         [](Engine::World&, Tween::Tweener& tween) { tween.OnUpdate([] {}).OnComplete([] {}); }},
        {"killing its own tween", [](Engine::World&, Tween::Tweener& tween) { tween.Kill(); }},
        {"completing every tween",
         [](Engine::World&, Tween::Tweener&) { Tween::Runner::shared().KillAll(true); }},
        {"starting many tweens",
         [&started](Engine::World&, Tween::Tweener&) {
             for (float& value : started) {
                 Tween::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f);
             }
         }},
        {"ending the world", [](Engine::World& world, Tween::Tweener&) { world.Shutdown(); }},
    };
    using Slot = Tween::Tweener& (Tween::Tweener::*)(std::function<void()>);
    const std::vector<std::pair<const char*, Slot>> slots = {{"update", &Tween::Tweener::OnUpdate},
                                                             {"complete", &Tween::Tweener::OnComplete}};
    const std::string note(64, 'n'); // kept by the callback on the heap
    for (const Case& test : cases) {
        for (const auto& [slotName, slot] : slots) {
            for (const bool inFrame : {true, false}) {
                SCOPED_TRACE(std::string(test.name) + " from " + slotName +
                             (inFrame ? " in a frame" : " outside"));
                Log::Capture log; // the many tweens raise the capacity
                Engine::World world;
                float value = 0.0f;
                std::vector<std::string> heard;
                Tween::Tweener tween =
                    Tween::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.5f);
                float other = 0.0f;
                Tween::To([&other] { return other; }, [&other](float v) { other = v; }, 1.0f, 2.0f);
                (tween.*slot)([&, note, act = test.act] {
                    if (heard.empty()) {
                        act(world, tween);
                    }
                    heard.push_back(note);
                });
                if (inFrame) {
                    world.RunFor(1.0f);
                } else {
                    tween.Complete();
                }
                ASSERT_FALSE(heard.empty());
                EXPECT_EQ(heard.front(), note);
                world.RunFor(0.5f);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, TweenTwoWorlds, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& order) {
                             return order.param ? std::string("FirstEndsFirst")
                                                : std::string("LastEndsFirst");
                         });

} // namespace
