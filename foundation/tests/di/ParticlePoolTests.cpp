/*
 * Takes particle effects through spawn, stop and respawn in a stepped world, with pools bound and
 * resolved through a container. The pool tests build an original effect, bind a pool that copies
 * it, spawn a copy, change its parent or scale, and run the world past the effect's half second so
 * that its stop hands the item back. Two pools are contrasted: the item's own Pool puts a stopped
 * item back under its first parent and leaves its scale alone, while PoolOf a derived item resets
 * the scale and leaves the parent alone.
 */
#include "foundation/di/ContainerAddonTypes.h"
#include "foundation/di/ParticleSystemMemoryPoolItem.h"
#include "platform/di/Container.h"
#include "platform/di/PoolBinder.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/RenderTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using OrvelCore::Tools::ContainerAddons::ParticleSystemMemoryPoolItem;

// An empty subclass is enough to give PoolOf a distinct item type.
class SplashItem : public ParticleSystemMemoryPoolItem {};

using SplashPool = ParticleSystemMemoryPoolItem::PoolOf<SplashItem>;

// An effect that plays for half a second when activated and then reports its stop.
template <typename TItem>
Engine::SceneObject* MakeEffect(const std::string& name) {
    Engine::SceneObject* effect = Engine::SceneObject::Create(name);
    auto* system = effect->AddComponent<Engine::ParticleSystem>();
    system->SetDuration(0.5f);
    // Nothing here despawns by hand, so the item learns that it may go back to its pool from this
    // callback; without it the inactive counts below would stay 0.
    system->SetStopAction(Engine::ParticleSystemStopAction::Callback);
    effect->AddComponent<TItem>();
    // The original stays inactive and does not play itself; a copy becomes active when it is
    // spawned.
    effect->SetActive(false);
    return effect;
}

class ParticlePoolTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Runs once before the first test of the suite, so the types are registered before an
        // effect is built or copied.
        Engine::RegisterRenderTypes();
        OrvelCore::Tools::ContainerAddons::RegisterContainerAddonTypes();
        Engine::ComponentRegistry::Register<SplashItem>("SplashItem");
    }

    // The pool of copies of the original, id "Splash", under the transform group "VFX".
    ParticleSystemMemoryPoolItem::Pool& BindSplashPool(Engine::SceneObject& original) {
        // The one argument ends up as the pool's id.
        Di::BindMemoryPool<ParticleSystemMemoryPoolItem::Pool>(container)
            .WithArguments(std::string("Splash"))
            .FromComponentInNewCopyOf(original)
            .UnderTransformGroup("VFX");
        return container.Resolve<ParticleSystemMemoryPoolItem::Pool>();
    }

    // Declared before the container, so it is destroyed after it: what the container holds is
    // released while the world still exists.
    Engine::World world;
    Di::Container container{"GameScene"};
};

TEST_F(ParticlePoolTest, PoolReturnsStoppedItemsUnderTheirFirstParentAndKeepsTheirScale) {
    Engine::SceneObject* original = MakeEffect<ParticleSystemMemoryPoolItem>("Splash");
    auto& pool = BindSplashPool(*original);
    EXPECT_EQ(pool.id, "Splash");

    ParticleSystemMemoryPoolItem* item = pool.Spawn(Engine::Vector3(1.0f, 2.0f, 3.0f));
    Engine::Transform* group = item->transform()->parent();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->sceneObject()->name(), "VFX");
    EXPECT_TRUE(item->sceneObject()->activeSelf());
    EXPECT_EQ(item->transform()->position(), Engine::Vector3(1.0f, 2.0f, 3.0f));

    Engine::SceneObject* elsewhere = Engine::SceneObject::Create("Elsewhere");
    item->transform()->SetParent(elsewhere->transform());
    item->transform()->SetLocalScale(Engine::Vector3(2.0f));
    // One second is twice the effect's duration, so the stop has been reported by the end of it.
    world.RunFor(1.0f);
    EXPECT_FALSE(item->sceneObject()->activeSelf());
    EXPECT_EQ(item->transform()->parent(), group);
    EXPECT_EQ(pool.numInactive(), 1U);

    // Getting the same item back shows that the pool reused it. The scale of 2 set during its
    // first use is still there, because this pool does not reset it.
    EXPECT_EQ(pool.Spawn(Engine::Vector3(0.0f)), item);
    EXPECT_EQ(item->transform()->localScale(), Engine::Vector3(2.0f));
}

TEST_F(ParticlePoolTest, AnItemThatStopsAfterItsFirstParentIsGoneReturnsToTheRoot) {
    Engine::SceneObject* original = MakeEffect<ParticleSystemMemoryPoolItem>("Splash");
    auto& pool = BindSplashPool(*original);
    ParticleSystemMemoryPoolItem* item = pool.Spawn(Engine::Vector3(0.0f));
    Engine::SceneObject* group = item->transform()->parent()->sceneObject();
    // The item leaves the group first, so that destroying the group does not take the item with
    // it.
    item->transform()->SetParent(Engine::SceneObject::Create("Elsewhere")->transform());
    Engine::DestroyImmediate(group);
    world.RunFor(1.0f);
    // With its first parent gone the item has no parent at all: it leaves "Elsewhere" too, and
    // still counts as returned.
    EXPECT_EQ(item->transform()->parent(), nullptr);
    EXPECT_EQ(pool.numInactive(), 1U);
}

TEST_F(ParticlePoolTest, PoolOfADerivedItemRestoresTheCreationScaleAndDoesNotReparent) {
    Engine::SceneObject* original = MakeEffect<SplashItem>("Drops");
    Di::BindMemoryPool<SplashPool>(container).FromComponentInNewCopyOf(*original).UnderTransformGroup("VFX");
    auto& pool = container.Resolve<SplashPool>();

    SplashItem* item = pool.Spawn(Engine::Vector3(0.0f));
    Engine::SceneObject* elsewhere = Engine::SceneObject::Create("Elsewhere");
    item->transform()->SetParent(elsewhere->transform());
    item->transform()->SetLocalScale(Engine::Vector3(3.0f));
    world.RunFor(1.0f);
    EXPECT_FALSE(item->sceneObject()->activeSelf());
    // Unlike the item's own pool, this one leaves the item where its user last put it.
    EXPECT_EQ(item->transform()->parent(), elsewhere->transform());
    EXPECT_EQ(pool.numInactive(), 1U);

    EXPECT_EQ(pool.Spawn(Engine::Vector3(0.0f)), item);
    // The 3 set during the first use is replaced by the 1 the copy was created with.
    EXPECT_EQ(item->transform()->localScale(), Engine::Vector3(1.0f));
}

TEST_F(ParticlePoolTest, ItemSettersReachItsParticleSystem) {
    Engine::SceneObject* effect = MakeEffect<ParticleSystemMemoryPoolItem>("Sparks");
    auto* item = effect->GetComponent<ParticleSystemMemoryPoolItem>();
    item->SetMainColor(Engine::Color::red()).SetStartSizeConstant(0.25f);
    EXPECT_EQ(item->particleSystem(), effect->GetComponent<Engine::ParticleSystem>());
    EXPECT_EQ(item->particleSystem()->startColor(), Engine::Color::red());
    EXPECT_EQ(item->particleSystem()->startSize(), 0.25f);
}

} // namespace
