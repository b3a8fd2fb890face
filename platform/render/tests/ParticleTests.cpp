#include "platform/engine/random/Random.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/render/tests/RenderFixture.h"

namespace RenderTests {
namespace {

using Engine::Color;

class ParticleTest : public RenderFixture {
protected:
    Engine::ParticleSystem& MakeSystem(const Engine::Vector3& position) {
        auto* object = Engine::SceneObject::Create("Effect");
        object->transform()->SetPosition(position);
        auto* system = object->AddComponent<Engine::ParticleSystem>();
        system->SetStartLifetime(2.0f);
        system->SetStartColor(Color::red());
        system->SetStartSize(1.0f);
        system->SetLoop(true);
        object->AddComponent<Engine::ParticleSystemRenderer>();
        return *system;
    }
};

TEST_F(ParticleTest, APlayingSystemsParticlesAreCameraFacingQuadsInItsColour) {
    Engine::ParticleSystem& system = MakeSystem({0, 0, 3});
    system.Play();
    for (int i = 0; i < 30; ++i) {
        world.Step(1.0f / 60.0f);
    }
    EXPECT_GT(renderer->stats().particles, 0);
    EXPECT_EQ(Read(kSize / 2, kSize / 2), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(Read(1, 1), (Pixel{0, 0, 0, 255}));

    system.Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(Frame(), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(renderer->stats().particles, 0);
}

TEST_F(ParticleTest, ABurstAppearsAtOnceLivesItsLifetimeAndFallsWithGravity) {
    Engine::ParticleSystem& system = MakeSystem({0, 0, 3});
    system.SetStartLifetime(1.0f);
    system.emission().rateOverTime = 0.0f;
    system.emission().startSpeed = 0.0f;
    system.emission().bursts = {{0.0f, 50}};
    system.Play();
    EXPECT_EQ(Frame(), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(renderer->stats().particles, 50);
    world.RunFor(1.1f);
    EXPECT_EQ(renderer->stats().particles, 0) << "gone after their lifetime, no second burst";
    EXPECT_EQ(Frame(), (Pixel{0, 0, 0, 255}));

    system.Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    Frame();
    system.emission().gravityModifier = 1.0f;
    system.Play();
    world.RunFor(0.5f);
    EXPECT_EQ(renderer->stats().particles, 50);
    EXPECT_EQ(Read(kSize / 2, kSize / 2), (Pixel{0, 0, 0, 255})) << "fallen about 1.2 units";
    EXPECT_EQ(ReadAt({0, -1.2f, 3}), (Pixel{255, 0, 0, 255}));
}

TEST_F(ParticleTest, ClearRemovesTheParticlesBeingDrawnAndEmittingGoesOn) {
    Engine::ParticleSystem& system = MakeSystem({0, 0, 3});
    system.emission().rateOverTime = 0.0f;
    system.emission().startSpeed = 0.0f;
    system.emission().bursts = {{0.0f, 50}, {0.5f, 5}};
    system.Play();
    EXPECT_EQ(Frame(), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(renderer->stats().particles, 50);

    system.Clear();
    EXPECT_EQ(Frame(), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(renderer->stats().particles, 0);
    EXPECT_TRUE(system.isEmitting());
    world.RunFor(0.6f);
    EXPECT_EQ(renderer->stats().particles, 5) << "the later burst still comes";
}

TEST_F(ParticleTest, DrawingParticlesLeavesTheGamesRandomnessAlone) {
    Engine::Random::InitState(7);
    const float undrawn = Engine::Random::value();
    Engine::Random::InitState(7);
    MakeSystem({0, 0, 3}).Play();
    for (int i = 0; i < 10; ++i) {
        world.Step(1.0f / 60.0f);
    }
    EXPECT_GT(renderer->stats().particles, 0);
    EXPECT_EQ(Engine::Random::value(), undrawn);
}

} // namespace
} // namespace RenderTests
