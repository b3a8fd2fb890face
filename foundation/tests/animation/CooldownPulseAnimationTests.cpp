/*
 * Checks a pulse that enlarges a transform when played and lets it shrink back to its normal size.
 * Plays only add to the pulse's own scale value; the transform is read after the world has
 * stepped. One test follows the size through a paused game, the other sends the pulse to a
 * different object.
 */
#include "foundation/animation/CooldownPulseAnimation.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"

#include <gtest/gtest.h>

namespace {

using OrvelCore::Game::Misc::CooldownPulseAnimation;

TEST(CooldownPulseAnimationTest, PlaysAddEverSmallerPulsesThatShrinkBackOnUnscaledTime) {
    Engine::World world;
    Engine::SceneObject* counter = Engine::SceneObject::Create("Counter");
    auto* pulse = counter->AddComponent<CooldownPulseAnimation>();
    world.Step(0.1f);

    pulse->PlaySimple();
    pulse->PlayAdvanced();
    // Read before any step: two plays have added up to 1.75, above the 1.25 that the transform
    // will be allowed to show.
    EXPECT_FLOAT_EQ(pulse->scale(), 1.75f);
    EXPECT_FLOAT_EQ(pulse->scaleRatio(), 0.125f);
    // Paused game: the pulse still runs, capped at 1.25 and shrinking by 0.5 a second.
    Engine::Time::SetTimeScale(0.0f);
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(counter->transform()->localScale().x, 1.25f);
    EXPECT_FLOAT_EQ(pulse->scaleRatio(), 0.15f);
    world.RunFor(0.3f);
    // 0.3 s at 0.5 a second takes 0.15 off 1.25, which leaves 1.1.
    EXPECT_NEAR(counter->transform()->localScale().y, 1.1f, 1e-3f);
    // Only 0.1 is left to lose, so the shrinking must stop at 1 and not run on to 0.6.
    world.RunFor(1.0f);
    EXPECT_FLOAT_EQ(counter->transform()->localScale().z, 1.0f);

    // At rest the target keeps whatever scale it is given.
    counter->transform()->SetLocalScale(Engine::Vector3(2.0f));
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(counter->transform()->localScale().x, 2.0f);
}

TEST(CooldownPulseAnimationTest, PulsesAnotherTargetWhenNotItsOwn) {
    Engine::World world;
    Engine::SceneObject* counter = Engine::SceneObject::Create("Counter");
    Engine::SceneObject* icon = Engine::SceneObject::Create("Icon", counter->transform());
    auto* pulse = counter->AddComponent<CooldownPulseAnimation>();
    // Both fields are needed: the flag turns the pulse away from its own object and _target says
    // where it goes.
    pulse->_useOwnTransformAsTarget = false;
    pulse->_target = icon->transform();
    pulse->PlaySimple();
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1.25f);
    EXPECT_FLOAT_EQ(counter->transform()->localScale().x, 1.0f);
}

} // namespace
