/*
 * Runs the effect stack against real effect templates: JSON objects are written as resources, an
 * installer binds the stack and its pools in a container, and world time is advanced so that
 * effects stop and return to their pools. The templates and component types are in place before
 * the installer runs. What the tests then check comes from the pools' counters, the spawned items'
 * state and the captured log. The last test fills a stack by hand and needs no container.
 */
#include "CompositionFixture.h"

#include "foundation/di/ContainerAddonTypes.h"
#include "foundation/di/ParticleSystemMemoryPoolItem.h"
#include "framework/kernel/controllers/VfxStack.h"
#include "framework/kernel/installers/OrvelCoreVFXStackInstaller.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/RenderTypes.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using OrvelCore::Game::Controllers::VfxStack;
using OrvelCore::Game::Installers::SceneContext::OrvelCoreVFXStackInstaller;

// With 0.5 s of duration and 0.2 s of particle life, a play is over after about 0.7 s, inside the
// 1.0 s steps the tests run the world for.
std::string Effect(const std::string& name, bool pooled) {
    return R"({"object": {"name": ")" + name + R"(", "components": [
        {"type": "ParticleSystem", "fields": {"_duration": 0.5, "_startLifetime": 0.2, "_playOnAwake": true,
                                              "_stopAction": "Callback"}})" +
           (pooled ? R"(, {"type": "ParticleSystemMemoryPoolItem"})" : "") + "]}}";
}

class VfxStackTest : public CompositionTest::CompositionFixture {
protected:
    VfxStackTest() {
        Engine::RegisterRenderTypes();
        OrvelCore::Tools::ContainerAddons::RegisterContainerAddonTypes();
        Write("Resources/VFX/ConfettiSCVFX", Effect("ConfettiSCVFX", true));
        Write("Resources/VFX/GemVFX", Effect("GemVFX", true));
        Write("Resources/VFX/Decoration", Effect("Decoration", false));
    }

    // The flag is set before InstallBindings so that the choice is made when the pools are bound,
    // and the container is started before the stack is resolved.
    VfxStack& Install(bool bindAll) {
        auto* installer =
            Engine::SceneObject::Create("Installers")->AddComponent<OrvelCoreVFXStackInstaller>();
        installer->_bindAllFromResources = bindAll;
        installer->InstallBindings(container);
        container.Start();
        return container.Resolve<VfxStack>();
    }

    Di::Container container{"GameScene"};
    Log::Capture log;
};

TEST_F(VfxStackTest, OnePoolPerEffectTemplateNamedAfterItsObjectAndServedOnlyToTheStack) {
    VfxStack& stack = Install(true);
    // Three templates were written, but Decoration carries no pool item and so gets no pool.
    ASSERT_EQ(stack.all.size(), 2u);
    EXPECT_EQ(stack.all[0]->id, "ConfettiSCVFX");
    EXPECT_EQ(stack.all[1]->id, "GemVFX");
    EXPECT_EQ(stack.all[0]->numTotal(), 0u) << "items are made on first demand";
    EXPECT_EQ(container.TryResolve<VfxStack::Pool>(), nullptr);
    EXPECT_EQ(stack.GetPool("Decoration"), nullptr);

    VfxStack::Item* item = stack.Spawn("GemVFX", {1.0f, 2.0f, 3.0f});
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->sceneObject()->name(), "GemVFX");
    EXPECT_TRUE(item->sceneObject()->activeInHierarchy());
    EXPECT_EQ(item->transform()->position(), (Engine::Vector3{1.0f, 2.0f, 3.0f}));
    Engine::Transform* group = item->transform()->parent();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->sceneObject()->name(), "VFX");
}

TEST_F(VfxStackTest, ABusyPoolGrowsAndStoppedEffectsAreReused) {
    VfxStack& stack = Install(true);
    VfxStack::Item* first = stack.Spawn("GemVFX", {});
    // No time has passed, so the first item is still playing and the pool has to make another.
    VfxStack::Item* second = stack.Spawn("GemVFX", {});
    EXPECT_NE(first, second);
    EXPECT_EQ(stack.GetPool("GemVFX")->numTotal(), 2u);
    world.RunFor(1.0f); // both effects stop and return
    EXPECT_EQ(stack.GetPool("GemVFX")->numInactive(), 2u);
    EXPECT_FALSE(first->sceneObject()->activeSelf());
    VfxStack::Item* again = stack.Spawn("GemVFX", {});
    // Which of the two comes back first is left open; the unchanged total of 2 shows that nothing
    // new was made.
    EXPECT_TRUE(again == first || again == second);
    EXPECT_EQ(stack.GetPool("GemVFX")->numTotal(), 2u);
}

TEST_F(VfxStackTest, AnEffectSpawnedAgainFromItsOwnStopReturnsAgainWhenThatPlayStops) {
    VfxStack& stack = Install(true);
    VfxStack::Item* item = stack.Spawn("GemVFX", {});
    VfxStack::Item* again = nullptr;
    // The handler can only get the same item if that item is back in its pool before the handler
    // runs. Returned later, the pool would be empty here and would make a second one.
    item->onStopped.Once([&] { again = stack.Spawn("GemVFX", {}); });
    world.RunFor(1.0f);
    ASSERT_EQ(again, item) << "the returned item is the one spawned again";
    EXPECT_TRUE(again->sceneObject()->activeSelf());
    world.RunFor(1.0f);
    EXPECT_FALSE(again->sceneObject()->activeSelf());
    EXPECT_EQ(stack.GetPool("GemVFX")->numInactive(), 1u);
    EXPECT_EQ(stack.GetPool("GemVFX")->numTotal(), 1u);
}

TEST_F(VfxStackTest, UnknownIdsAndSwitchedOffResourcesGiveNullQuietly) {
    VfxStack& stack = Install(false);
    EXPECT_TRUE(stack.all.empty());
    EXPECT_EQ(stack.Spawn("GemVFX", {}), nullptr);
    EXPECT_EQ(stack.Spawn("", {}), nullptr);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(VfxStackTest, TheFirstOfTwoPoolsWithOneIdServesEveryRequest) {
    VfxStack::Pool first("Same");
    VfxStack::Pool second("Same");
    VfxStack stack;
    stack.all = {&first, &second};
    // Both pools match, so the order in the list decides and the second can't be reached by id.
    EXPECT_EQ(stack.GetPool("Same"), &first);
    EXPECT_EQ(stack.GetPool("same"), nullptr) << "ids compare exactly";
}

} // namespace
