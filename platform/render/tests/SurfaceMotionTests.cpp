#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/render/Sway.h"
#include "platform/engine/render/WaterWaves.h"
#include "platform/render/tests/RenderFixture.h"

namespace RenderTests {
namespace {

using Engine::Color;
using Engine::Shader;
using Engine::Vector3;

// Surfaces whose vertices move: water and swaying lit surfaces, drawn under a white ambient light
// and no sun, so that a lit colour reads as authored.
class SurfaceMotionTest : public RenderFixture {
protected:
    SurfaceMotionTest() { Engine::RenderSettings::SetAmbientLight(Color::white()); }

    // A flat grid of `cells` x `cells` squares, `size` units wide in x-z, facing up, vertex colours
    // white.
    Engine::Mesh& Grid(float size, int cells) {
        auto mesh = std::make_unique<Engine::Mesh>();
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
        const int row = cells + 1;
        for (int z = 0; z <= cells; ++z) {
            for (int x = 0; x <= cells; ++x) {
                vertices.emplace_back(size * (static_cast<float>(x) / static_cast<float>(cells) - 0.5f), 0.0f,
                                      size * (static_cast<float>(z) / static_cast<float>(cells) - 0.5f));
            }
        }
        for (int z = 0; z < cells; ++z) {
            for (int x = 0; x < cells; ++x) {
                const int a = z * row + x;
                triangles.insert(triangles.end(), {a, a + row, a + row + 1, a, a + row + 1, a + 1});
            }
        }
        mesh->SetNormals(std::vector<Vector3>(vertices.size(), Vector3(0, 1, 0)));
        mesh->SetVertices(std::move(vertices));
        mesh->SetTriangles(std::move(triangles));
        mesh->SetName("Grid");
        return Own(std::move(mesh));
    }

    // Two squares side by side facing the camera, the left one's vertices weighted 0 and the right
    // one's 1 (vertex colour alpha).
    Engine::Mesh& TwoSquares() {
        auto mesh = std::make_unique<Engine::Mesh>();
        mesh->SetVertices({{-1, -0.25f, 0},
                           {-1, 0.25f, 0},
                           {-0.5f, 0.25f, 0},
                           {-0.5f, -0.25f, 0},
                           {0.5f, -0.25f, 0},
                           {0.5f, 0.25f, 0},
                           {1, 0.25f, 0},
                           {1, -0.25f, 0}});
        mesh->SetNormals(std::vector<Vector3>(8, Vector3(0, 0, -1)));
        std::vector<Color> colors(4, Color(1, 1, 1, 0));
        colors.resize(8, Color(1, 1, 1, 1));
        mesh->SetColors(std::move(colors));
        mesh->SetTriangles({0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
        mesh->SetName("Two squares");
        return Own(std::move(mesh));
    }

    float Now() const { return static_cast<float>(world.clock().time); }

    static Pixel Mix(const Color& from, const Color& to, float share) {
        const Color c = Color::Lerp(from, to, share);
        return {Byte(c.r), Byte(c.g), Byte(c.b), 255};
    }
};

TEST_F(SurfaceMotionTest, WaterGoesFromItsColourInTheTroughsToItsCrestColourAtTheCrestsOnTheGameTime) {
    // Looking straight down on water whose one wave runs along +x, 8 units long, half a unit high.
    cameraObject->transform()->SetPosition({0, 4, 0});
    cameraObject->transform()->SetEulerAngles({90, 0, 0});
    Engine::Material& water = MakeMaterial(Shader::Water, Color::blue());
    water.SetColor(Engine::WaterWaves::kCrestColor, Color::white());
    water.SetVector("_Wave1", {0.5f, 8.0f, 0.0f, 90.0f});
    Place(&Grid(8.0f, 64), &water, {0, 0, 0});
    const Engine::WaterWaves waves = Engine::WaterWaves::Of(water);
    EXPECT_FLOAT_EQ(waves.amplitude(), 0.5f);

    offscreen.Draw("water-still");
    const struct {
        const char* name;
        float x;
        Pixel expected;
    } still[] = {
        {"crest", 2.0f, Mix(Color::blue(), Color::white(), 1.0f)},
        {"trough", -2.0f, Mix(Color::blue(), Color::white(), 0.0f)},
        {"half way", 0.0f, Mix(Color::blue(), Color::white(), 0.5f)},
    };
    for (const auto& c : still) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(ReadAt({c.x, waves.HeightAt(c.x, 0, Now()), 0}), PixelNear(c.expected, 6));
    }

    // Running at 1.5 units a second: wherever the crests have moved to by now.
    water.SetVector("_Wave1", {0.5f, 8.0f, 1.5f, 90.0f});
    world.RunFor(0.7f);
    offscreen.Draw("water-moving");
    const Engine::WaterWaves moving = Engine::WaterWaves::Of(water);
    for (const float x : {-1.5f, -0.5f, 0.5f, 1.5f}) {
        SCOPED_TRACE(x);
        const float height = moving.HeightAt(x, 0, Now());
        EXPECT_THAT(ReadAt({x, height, 0}),
                    PixelNear(Mix(Color::blue(), Color::white(), moving.CrestShare(height)), 8));
    }

    // Fog covers it as it covers the other surfaces.
    Engine::RenderSettings::SetFog(true);
    Engine::RenderSettings::SetFogColor(Color::red());
    Engine::RenderSettings::SetFogDistances(0.0f, 1.0f);
    EXPECT_EQ(Frame(), (Pixel{255, 0, 0, 255}));
}

TEST_F(SurfaceMotionTest, WaterIsKeptInViewWhileItsWavesReachIntoIt) {
    // Just below the bottom of the view (about 2 units down at this distance): the waves lift it a
    // unit, into the view.
    Engine::Material& water = MakeMaterial(Shader::Water, Color::blue());
    water.SetVector("_Wave1", {0.5f, 100.0f, 0.0f, 0.0f});
    water.SetVector("_Wave2", {0.5f, 100.0f, 0.0f, 90.0f});
    Place(&Grid(1.0f, 2), &water, {0, -2.5f, 3});
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(renderer->stats().renderersCulled, 0);
    water.SetVector("_Wave1", {});
    water.SetVector("_Wave2", {});
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(renderer->stats().renderersCulled, 1);
}

TEST_F(SurfaceMotionTest, SwayMovesOnlyTheWeightedVerticesEachInstanceInItsOwnPhase) {
    Engine::Material& leaves = MakeMaterial(Shader::Lit, Color::green());
    leaves.SetFloat(Engine::Sway::kAmplitude, 0.2f);
    leaves.SetFloat(Engine::Sway::kFrequency, 0.5f);
    leaves.SetVector(Engine::Sway::kAxis, {0, 3, 0, 0});
    Engine::Mesh& squares = TwoSquares();
    const Vector3 upper(0, 0.6f, 5);
    const Vector3 lower(0, -0.6f, 5);
    Place(&squares, &leaves, upper);
    Place(&squares, &leaves, lower);
    world.RunFor(0.4f);
    offscreen.Draw("sway");
    EXPECT_EQ(renderer->stats().opaqueBatches, 1) << "still one instanced batch";

    const Engine::Sway sway = Engine::Sway::Of(leaves);
    // The vertices' weights (their colour's alpha) are no coverage: an opaque surface is written
    // whole, so that a picture of the screen is not see-through where nothing sways.
    const Pixel still{0, 255, 0, 255};
    const Pixel green{0, 255, 0, 255};
    const Pixel black{0, 0, 0, 255};
    for (const Vector3& origin : {upper, lower}) {
        SCOPED_TRACE(origin.y);
        const Vector3 offset = sway.OffsetAt(origin, 1.0f, Now());
        ASSERT_GT(std::abs(offset.y), 0.1f) << "a phase that shows the move";
        // The still square where it was made; the weighted one moved along the axis.
        EXPECT_EQ(ReadAt(origin + Vector3(-0.75f, 0.2f, 0)), still);
        EXPECT_EQ(ReadAt(origin + Vector3(-0.75f, -0.2f, 0)), still);
        const float edge = offset.y > 0 ? -0.2f : 0.2f;
        EXPECT_EQ(ReadAt(origin + Vector3(0.75f, edge, 0)), black) << "moved off its old edge";
        EXPECT_EQ(ReadAt(origin + Vector3(0.75f, 0, 0) + offset), green);
    }
}

} // namespace
} // namespace RenderTests
