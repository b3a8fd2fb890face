/*
 * Tweens material colours through a world's frames. The tests cover which colour property a tween
 * writes, how tweens are found by their material, and what becomes of them when the renderer
 * owning the material copies is destroyed.
 */
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Renderer.h"
#include "platform/tween/MaterialTweens.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;

class MaterialTweens : public ::testing::Test {
protected:
    void Run(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step(seconds);
        }
    }

    Engine::World world;
};

TEST_F(MaterialTweens, ColorToMovesTheNamedColourAndIsKeyedByTheMaterial) {
    Engine::Material material;
    material.SetColor("_CrestColor", Color::black());
    Tween::ColorTo(material, Color::red(), 1.0f).SetEase(Tween::Ease::Linear);
    Tween::ColorTo(material, Color::white(), 1.0f, "_CrestColor").SetEase(Tween::Ease::Linear);
    // Two frames of 0.25 s reach exactly half way, and these fractions have exact floats, so the
    // colours can be compared with `EXPECT_EQ`.
    Run(0.25f, 2);
    EXPECT_EQ(material.color(), Color(1.0f, 0.5f, 0.5f, 1.0f))
        << "from white, the colour a material shows unset";
    EXPECT_EQ(material.GetColor("_CrestColor"), Color(0.5f, 0.5f, 0.5f, 1.0f));

    // Both tweens count, whichever property they write. Killing leaves the colours where they are:
    // the next half second would otherwise have finished both.
    EXPECT_EQ(Tween::KillTweensOf(&material), 2);
    Run(0.25f, 2);
    EXPECT_EQ(material.color(), Color(1.0f, 0.5f, 0.5f, 1.0f));
}

TEST_F(MaterialTweens, ARendererDestroyedMidTweenEndsTheTweensOfItsCopies) {
    Engine::Material shared;
    auto* renderer = Engine::SceneObject::Create("Shark")->AddComponent<Engine::Renderer>();
    renderer->SetSharedMaterials({&shared, &shared});
    const std::vector<Engine::Material*> copies = renderer->materials();
    Tween::Handle first = Tween::ColorTo(*copies[0], Color::red(), 1.0f);
    Tween::Handle second = Tween::ColorTo(*copies[1], Color::red(), 1.0f);
    Tween::Handle kept = Tween::ColorTo(shared, Color::blue(), 1.0f);
    Run(0.1f);
    ASSERT_TRUE(first.IsActive());
    Engine::Destroy(renderer->sceneObject());
    // Only 0.4 s of the 1 s tweens has passed by the end, so an inactive handle means the tween
    // was killed, not completed.
    Run(0.1f, 3); // a write to a freed copy would fail here under the address sanitizer
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_TRUE(kept.IsActive()) << "the shared material lives on";
}

} // namespace
