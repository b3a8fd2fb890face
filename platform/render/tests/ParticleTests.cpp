/*
 * Checks particle systems from emission to picture: each test builds a system, plays it, advances
 * the world and then compares pixels, the renderer's particle count or both. Emission settings go
 * in before Play, so that the first particles already use them. Frame steps the world and then
 * reads, while Read and ReadAt only look at the picture already drawn, so a change shows after
 * another step or an offscreen.Draw. The systems live in the fixture's world, which is why tests
 * that loop over cases destroy one system before making the next.
 */
#include "platform/engine/random/Random.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/render/tests/RenderFixture.h"

namespace RenderTests {
namespace {

using Engine::Color;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

class ParticleTest : public RenderFixture {
protected:
    // Returns the system set up but not playing, so that a test can still change its emission,
    // bursts or rotation before the first particle comes out.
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
    // Thirty steps make half a second, well inside the two-second lifetime, so nothing emitted
    // here has died when the count is read. The rate is left at its default, hence a count above
    // zero and no exact number.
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
    // With the frame before it this passes the one-second lifetime. The system loops, so the zero
    // below also relies on its default cycle being longer than the time run here; a shorter one
    // would give the burst again.
    world.RunFor(1.1f);
    EXPECT_EQ(renderer->stats().particles, 0) << "gone after their lifetime, no second burst";
    EXPECT_EQ(Frame(), (Pixel{0, 0, 0, 255}));

    // Stopping with a clear lets the next Play start from time zero, so the burst at 0.0 comes a
    // second time, now under gravity.
    system.Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    Frame();
    system.emission().gravityModifier = 1.0f;
    system.Play();
    // Half a second is within the lifetime, so all 50 are still counted. At 9.81 units per second
    // squared they fall 0.5 x 9.81 x 0.25 = 1.23 units; a quad one unit high then spans about
    // -0.73 to -1.73, which leaves the centre black and covers y = -1.2.
    world.RunFor(0.5f);
    EXPECT_EQ(renderer->stats().particles, 50);
    EXPECT_EQ(Read(kSize / 2, kSize / 2), (Pixel{0, 0, 0, 255})) << "fallen about 1.2 units";
    EXPECT_EQ(ReadAt({0, -1.2f, 3}), (Pixel{255, 0, 0, 255}));
}

TEST_F(ParticleTest, ClearRemovesTheParticlesBeingDrawnAndEmittingGoesOn) {
    Engine::ParticleSystem& system = MakeSystem({0, 0, 3});
    system.emission().rateOverTime = 0.0f;
    system.emission().startSpeed = 0.0f;
    // Each entry is a time and a count. The second burst lies after the Clear below, so it shows
    // whether emission survived.
    system.emission().bursts = {{0.0f, 50}, {0.5f, 5}};
    system.Play();
    EXPECT_EQ(Frame(), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(renderer->stats().particles, 50);

    system.Clear();
    EXPECT_EQ(Frame(), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(renderer->stats().particles, 0);
    EXPECT_TRUE(system.isEmitting());
    // Past the burst at 0.5 but within the two-second lifetime, so the count is exactly the five
    // new particles.
    world.RunFor(0.6f);
    EXPECT_EQ(renderer->stats().particles, 5) << "the later burst still comes";
}

TEST_F(ParticleTest, WorldParticlesStayWhereTheyWereEmittedAndLocalOnesMoveWithTheirSystem) {
    const struct {
        const char* name;
        Engine::ParticleSystemSimulationSpace space;
        bool followed;
    } cases[] = {
        {"world", Engine::ParticleSystemSimulationSpace::World, false},
        {"local", Engine::ParticleSystemSimulationSpace::Local, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::ParticleSystem& system = MakeSystem({-0.6f, 0, 3});
        system.SetSimulationSpace(c.space);
        // A quad of 0.4 at x = -0.6 reaches from -0.8 to -0.4, clear of both the centre and x =
        // 0.6, so each reading belongs to one place only.
        system.SetStartSize(0.4f);
        system.emission().rateOverTime = 0.0f;
        system.emission().startSpeed = 0.0f;
        system.emission().bursts = {{0.0f, 5}};
        system.Play();
        EXPECT_EQ(Frame(), (Pixel{0, 0, 0, 255}));
        EXPECT_EQ(ReadAt({-0.6f, 0, 3}), (Pixel{255, 0, 0, 255}));
        // Moved only after the burst has been emitted; moving it earlier would put the particles
        // of both cases at the new place.
        system.transform()->SetPosition({0.6f, 0, 3});
        offscreen.Draw(std::string("particles-") + c.name);
        EXPECT_EQ(ReadAt({0.6f, 0, 3}), c.followed ? kRed : kBlack);
        EXPECT_EQ(ReadAt({-0.6f, 0, 3}), c.followed ? kBlack : kRed);
        // Particles of the world case stay at x = -0.6 and would show red there, where the local
        // case expects black.
        Engine::DestroyImmediate(system.sceneObject());
    }
}

TEST_F(ParticleTest, EmissionByDistanceLaysParticlesAlongTheWayMovedAndNoneStandingStill) {
    Engine::ParticleSystem& system = MakeSystem({-1, 0, 3});
    system.SetStartSize(0.3f);
    system.emission().rateOverTime = 0.0f;
    system.emission().rateOverDistance = 10.0f;
    system.emission().startSpeed = 0.0f;
    system.Play();
    // A frame at the starting place comes before the move, so the distance counted is the two
    // units from -1 to 1.
    Frame();
    EXPECT_EQ(renderer->stats().particles, 0) << "nothing before it moves";
    system.transform()->SetPosition({1, 0, 3});
    offscreen.Draw("particles-trail");
    EXPECT_EQ(renderer->stats().particles, 20) << "ten a unit over two units";
    // Twenty particles over two units lie about 0.1 apart and are 0.3 wide, so they overlap and a
    // reading along the path cannot fall into a gap.
    for (const float x : {-0.8f, 0.0f, 0.8f}) {
        EXPECT_EQ(ReadAt({x, 0, 3}), (Pixel{255, 0, 0, 255})) << x;
    }
    Frame();
    EXPECT_EQ(renderer->stats().particles, 20) << "standing still emits none";
}

TEST_F(ParticleTest, AParticleSpriteDrawsItsPartOfItsTextureAndStretchedParticlesLieAlongTheirFlight) {
    // A texture of four pixels, two red then two green; the sprite is the green half.
    auto texture = std::make_unique<Engine::Texture2D>(4, 1);
    texture->SetPixels({Color::red(), Color::red(), Color::green(), Color::green()});
    texture->Apply();
    // The rectangle is x, y, width and height in pixels: from pixel 2, two wide and one high. The
    // sprite refers to the texture, which the unique_ptr goes on owning.
    Engine::Sprite sprite(Engine::AssetRef<Engine::Texture2D>(texture.get()), {2, 0, 2, 1});
    Engine::ParticleSystem& system = MakeSystem({0, 0, 3});
    // White leaves the texture's own colour unchanged; the red from MakeSystem would tint the
    // green away.
    system.SetStartColor(Color::white());
    system.SetStartSize(0.2f);
    system.emission().rateOverTime = 0.0f;
    system.emission().startSpeed = 0.0f;
    system.emission().bursts = {{0.0f, 1}};
    auto* drawer = system.GetComponent<Engine::ParticleSystemRenderer>();
    drawer->SetSprite(&sprite);
    system.Play();
    EXPECT_EQ(Frame(), (Pixel{0, 255, 0, 255}));

    // Flying along +x at 4 units a second, drawn 0.2 + 0.25 x 4 = 1.2 units long and 0.2 wide.
    system.Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    Frame();
    // A quarter turn about y points the system's forward axis along +x, and a cone of angle 0 has
    // no spread, so the flight direction is exact.
    system.transform()->SetEulerAngles({0, 90, 0});
    system.emission().shape = Engine::ParticleShape::Cone;
    system.emission().angle = 0.0f;
    system.emission().startSpeed = 4.0f;
    drawer->SetRenderMode(Engine::ParticleSystemRenderMode::Stretch);
    drawer->SetLengthScale(1.0f);
    drawer->SetVelocityScale(0.25f);
    system.Play();
    offscreen.Draw("particles-stretched");
    // Half the length is 0.6, so x = 0.5 and -0.5 fall inside; half the width is 0.1, so y = 0.3
    // and -0.3 fall outside. This must be read soon after launch: a tenth of a second later the
    // particle would be 0.4 units further on and off the left point.
    EXPECT_EQ(ReadAt({0.5f, 0, 3}), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(ReadAt({-0.5f, 0, 3}), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(ReadAt({0, 0.3f, 3}), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(ReadAt({0, -0.3f, 3}), (Pixel{0, 0, 0, 255}));
}

TEST_F(ParticleTest, DragHoldsFastParticlesNearTheirStart) {
    const struct {
        float drag;
        bool nearStart;
    } cases[] = {{0.0f, false}, {20.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drag);
        Engine::ParticleSystem& system = MakeSystem({0, 0, 3});
        system.SetStartSize(0.3f);
        system.transform()->SetEulerAngles({0, 90, 0});
        system.emission().shape = Engine::ParticleShape::Cone;
        system.emission().angle = 0.0f;
        system.emission().rateOverTime = 0.0f;
        system.emission().startSpeed = 6.0f;
        system.emission().drag = c.drag;
        system.emission().bursts = {{0.0f, 1}};
        system.Play();
        // Without drag the particle is 6 x 0.5 = 3 units away by now. A drag taking 20 times the
        // speed per second brings it to rest near 6 / 20 = 0.3 units, the point read below.
        world.RunFor(0.5f);
        EXPECT_EQ(ReadAt({0.3f, 0, 3}), c.nearStart ? kRed : kBlack);
        Engine::DestroyImmediate(system.sceneObject());
    }
}

TEST_F(ParticleTest, DrawingParticlesLeavesTheGamesRandomnessAlone) {
    Engine::Random::InitState(7);
    const float undrawn = Engine::Random::value();
    // Seeding again with the same number makes the next value equal to `undrawn`, provided nothing
    // draws from the shared generator in between.
    Engine::Random::InitState(7);
    MakeSystem({0, 0, 3}).Play();
    for (int i = 0; i < 10; ++i) {
        world.Step(1.0f / 60.0f);
    }
    // Without particles on screen the comparison below would pass while proving nothing.
    EXPECT_GT(renderer->stats().particles, 0);
    EXPECT_EQ(Engine::Random::value(), undrawn);
}

} // namespace
} // namespace RenderTests
