/*
 * Plays a scale-in animation over three items, one barred from appearing and one delayed, and
 * checks their scales at chosen moments of simulated time.
 */
#include "foundation/ui/ConsistentScaleAppearanceAnimation.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

namespace {

using OrvelCore::Game::UI::ConsistentScaleAppearanceAnimation;
using OrvelCore::Game::UI::ConsistentScaleAppearanceAnimationItem;

TEST(ConsistentScaleAppearance, ScalesItsItemsInOneAfterAnotherSkippingThoseThatMustNotAppear) {
    Engine::World world;
    auto* animation =
        Engine::SceneObject::Create("Panel")->AddComponent<ConsistentScaleAppearanceAnimation>();
    Engine::Transform* first = Engine::SceneObject::Create("First")->transform();
    Engine::Transform* hidden = Engine::SceneObject::Create("Hidden")->transform();
    Engine::Transform* late = Engine::SceneObject::Create("Late")->transform();
    hidden->sceneObject()->AddComponent<ConsistentScaleAppearanceAnimationItem>()->doNotAppearIf = [] {
        return true;
    };
    late->sceneObject()->AddComponent<ConsistentScaleAppearanceAnimationItem>()->delayBeforeAppear = 0.2f;
    animation->items = {first, hidden, late};
    // Puts the items at scale 0, so it has to run before Do, which scales them up from there.
    animation->StartValues();
    EXPECT_EQ(Engine::Vector3(0.0f), late->localScale());

    animation->Do(Tween::NewSequence(), false);
    world.RunFor(0.2f);
    EXPECT_EQ(Engine::Vector3(1.0f), first->localScale());
    EXPECT_EQ(Engine::Vector3(0.0f), late->localScale()); // still waiting
    // Half a second has now passed in all, enough for the 0.2 second delay of the late item and
    // its own scaling.
    world.RunFor(0.3f);
    EXPECT_EQ(Engine::Vector3(1.0f), late->localScale());
    EXPECT_EQ(Engine::Vector3(0.0f), hidden->localScale());

    // Reversed it adds nothing.
    animation->StartValues();
    // The first item had reached 1 in the forward run and StartValues has just set it back to 0.
    // If the reversed run added a tween for it, its scale would have changed by the check below.
    animation->Do(Tween::NewSequence(), true);
    world.RunFor(0.5f);
    EXPECT_EQ(Engine::Vector3(0.0f), first->localScale());
}

} // namespace
