/*
 * Draws small scenes off-screen and compares single pixels with colours worked out by hand, for
 * lighting, fog, shadows, outlines, sprites, the sky and skinned meshes. Each test places its
 * objects, has a frame drawn and reads pixels from it; several then change a setting on the same
 * scene and draw again, which also shows that the renderer picks up the change. A brightness v is
 * expected as v * 255, rounded. PixelNear leaves a few steps of tolerance, while EXPECT_EQ is kept
 * for colours that should come out exact.
 */
#include "platform/engine/render/BuiltinMeshes.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/Outlinable.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/render/tests/RenderFixture.h"

namespace RenderTests {
namespace {

using Engine::Color;
using Engine::Shader;

// Sets a grey ambient light of 0.2, which is where the 51 (0.2 * 255) expected of surfaces without
// direct light comes from.
class LightingTest : public RenderFixture {
protected:
    LightingTest() { Engine::RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f)); }

    // The light's direction comes from its object's rotation alone: no turn shines along +z, the
    // way the camera looks, and a pitch of 45 shines down and towards +z. The object's position is
    // left alone.
    Engine::Light& AddLight(const Engine::Vector3& euler, float intensity,
                            Engine::LightShadows shadows = Engine::LightShadows::None) {
        auto* object = Engine::SceneObject::Create("Sun");
        object->transform()->SetEulerAngles(euler);
        auto* light = object->AddComponent<Engine::Light>();
        light->intensity = intensity;
        light->shadows = shadows;
        return *light;
    }
};

// The sums become bytes as 0.7 * 255 = 178.5, so 179, and 0.45 * 255 = 114.75, so 115. Grey
// vertices halve ambient and direct light alike: 0.5 * 0.7 * 255 is about 89. The light from
// behind has full intensity, so a missing clamp of the negative cosine would show.
TEST_F(LightingTest, LitIsColourTimesVertexColourTimesAmbientPlusLambert) {
    const struct {
        const char* name;
        float intensity;
        Engine::Vector3 lightEuler;
        Color vertexColor;
        Pixel expected;
    } cases[] = {
        // Facing the light: 0.2 + 0.5.
        {"head-on", 0.5f, {0, 0, 0}, Color::white(), {179, 0, 0, 255}},
        {"vertex colour", 0.5f, {0, 0, 0}, Color(0.5f, 0.5f, 0.5f), {89, 0, 0, 255}},
        // At 60 degrees: 0.2 + 0.5 * cos 60.
        {"slanted", 0.5f, {0, 60, 0}, Color::white(), {115, 0, 0, 255}},
        // From behind: ambient only.
        {"from behind", 1.0f, {0, 180, 0}, Color::white(), {51, 0, 0, 255}},
    };
    Engine::Mesh& quad = Quad();
    Place(&quad, &MakeMaterial(Shader::Lit, Color::red()), {0, 0, 3});
    Engine::Light& light = AddLight({0, 0, 0}, 1.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        light.intensity = c.intensity;
        light.transform()->SetEulerAngles(c.lightEuler);
        // One colour for each of the quad's four corners. The mesh is changed after it has been
        // drawn, so its new colours must reach the GPU without the object being placed again.
        quad.SetColors(std::vector<Color>(4, c.vertexColor));
        EXPECT_THAT(Frame(), PixelNear(c.expected, 2));
    }
}

TEST_F(LightingTest, LinearFogBlendsTowardsItsColourWithDistance) {
    Place(&Quad(), &MakeMaterial(Shader::Unlit, Color::white()), {0, 0, 5});
    Engine::RenderSettings::SetFog(true);
    Engine::RenderSettings::SetFogColor(Color::black());
    // The quad is 5 units away: (5 - 0) / (10 - 0) = 0.5, so white fades halfway to black, 128.
    Engine::RenderSettings::SetFogDistances(0.0f, 10.0f);
    EXPECT_THAT(Frame(), PixelNear(Pixel{128, 128, 128, 255}, 2)) << "halfway into the fog";
    Engine::RenderSettings::SetFogDistances(5.5f, 20.0f);
    EXPECT_EQ(Frame(), (Pixel{255, 255, 255, 255})) << "nearer than the fog's start";
    Engine::RenderSettings::SetFog(false);
    // With fog on, these distances would turn the quad fully black at 5 units, so a switch that is
    // ignored cannot pass.
    Engine::RenderSettings::SetFogDistances(0.0f, 1.0f);
    EXPECT_EQ(Frame(), (Pixel{255, 255, 255, 255})) << "fog off";
}

// The plane is 10 units wide, so the blocker at a scale of 0.1 is a 1-unit square and its shadow
// runs from z = 1.5 to 2.5. The point at z = -2 mirrors the shadowed one and stays in the light:
// (0.2 + 0.707) * 255 is about 231.
TEST_F(LightingTest, ABlockerShadowsTheGroundUnlessTheLightCastsNone) {
    // Looking straight down on a lit ground; the light comes in at 45 degrees, so the blocker's
    // shadow falls 2 units beside it.
    cameraObject->transform()->SetPosition({0, 10, 0});
    cameraObject->transform()->SetEulerAngles({90, 0, 0});
    Engine::Mesh& plane = Own(Engine::BuiltinMeshes::MakePlane());
    Engine::Material& white = MakeMaterial(Shader::Lit, Color::white());
    Place(&plane, &white, {0, 0, 0});
    Engine::MeshRenderer* blocker = Place(&plane, &white, {0, 2, 0});
    blocker->transform()->SetLocalScale({0.1f, 1, 0.1f});
    Engine::Light& light = AddLight({45, 0, 0}, 1.0f, Engine::LightShadows::Hard);

    world.Step(1.0f / 60.0f);
    const Pixel shadowed = ReadAt({0, 0, 2});
    const Pixel lit = ReadAt({0, 0, -2});
    EXPECT_THAT(shadowed, PixelNear(Pixel{51, 51, 51, 255}, 3)) << "ambient only";
    EXPECT_THAT(lit, PixelNear(Pixel{231, 231, 231, 255}, 3)) << "0.2 + cos 45";

    light.shadows = Engine::LightShadows::Soft;
    world.Step(1.0f / 60.0f);
    // The point is the middle of the shadow, half a unit from its edges, so filtering should not
    // lighten it.
    EXPECT_THAT(ReadAt({0, 0, 2}), PixelNear(Pixel{51, 51, 51, 255}, 3)) << "inside a soft shadow";

    light.shadows = Engine::LightShadows::None;
    world.Step(1.0f / 60.0f);
    // The same ground point must now match the brightness measured on the lit side.
    EXPECT_THAT(ReadAt({0, 0, 2}), PixelNear(lit, 3));
}

// The shadow covers x from -0.15 to 0.15 and z from 0.35 to 0.65, and the points around its edges
// lie 0.04 inside or outside them. A map of 2048 texels stretched over the whole 120-unit sea
// would have texels of about 0.059 units, too coarse for this, so the test holds the shadow volume
// to the area that matters.
TEST_F(LightingTest, ASmallShadowStaysSharpWithTheSeaInView) {
    // Straight down from 2 units over a calm sea 120 units wide; the light comes in at 45 degrees, so
    // a 0.3-unit square half a unit up shadows the square half a unit beside it.
    cameraObject->transform()->SetPosition({0, 2, 0});
    cameraObject->transform()->SetEulerAngles({90, 0, 0});
    Engine::Mesh& plane = Own(Engine::BuiltinMeshes::MakePlane());
    Engine::Material& white = MakeMaterial(Shader::Lit, Color::white());
    Place(&plane, &MakeMaterial(Shader::Water, Color::white()), {0, 0, 0})
        ->transform()
        ->SetLocalScale({12, 1, 12});
    Place(&plane, &white, {0, 0.5f, 0})->transform()->SetLocalScale({0.03f, 1, 0.03f});
    AddLight({45, 0, 0}, 1.0f, Engine::LightShadows::Hard);
    // Draw runs the frame that the reads below look at.
    const auto picture = offscreen.Draw("small-shadow");

    const Pixel dark{51, 51, 51, 255};
    const Pixel lit{231, 231, 231, 255};
    const struct {
        Engine::Vector3 point;
        Pixel expected;
    } cases[] = {
        {{0, 0, 0.5f}, dark},    {{-0.11f, 0, 0.5f}, dark}, {{0.11f, 0, 0.5f}, dark},
        {{0, 0, 0.39f}, dark},   {{0, 0, 0.61f}, dark},     {{-0.19f, 0, 0.5f}, lit},
        {{0.19f, 0, 0.5f}, lit}, {{0, 0, 0.31f}, lit},      {{0, 0, 0.69f}, lit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.z);
        EXPECT_THAT(ReadAt(c.point), PixelNear(c.expected, 3));
    }
}

// The blocker is 2 units below the camera and 6 to the side, about 72 degrees off the view axis.
// Choosing casters by the camera's view would therefore lose its shadow, which lands at z = -6 + 8
// = 2.
TEST_F(LightingTest, ShadowsFollowTheRenderersSwitchesAndComeFromCastersOutOfView) {
    // Looking straight down from 10 units; the light at 45 degrees. The blocker hangs 8 units up and
    // 6 back, out of the camera's view, and shadows the ground at z = 2.
    cameraObject->transform()->SetPosition({0, 10, 0});
    cameraObject->transform()->SetEulerAngles({90, 0, 0});
    Engine::Mesh& plane = Own(Engine::BuiltinMeshes::MakePlane());
    Engine::Material& white = MakeMaterial(Shader::Lit, Color::white());
    Engine::MeshRenderer* ground = Place(&plane, &white, {0, 0, 0});
    Engine::MeshRenderer* blocker = Place(&plane, &white, {0, 8, -6});
    blocker->transform()->SetLocalScale({0.1f, 1, 0.1f});
    AddLight({45, 0, 0}, 1.0f, Engine::LightShadows::Hard);
    const Pixel dark{51, 51, 51, 255};
    const Pixel lit{231, 231, 231, 255};
    const struct {
        const char* name;
        bool casts;
        bool receives;
        Pixel expected;
    } cases[] = {
        {"both on", true, true, dark},
        {"the blocker casts none", false, true, lit},
        {"the ground receives none", true, false, lit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        blocker->castShadows = c.casts;
        ground->receiveShadows = c.receives;
        world.Step(1.0f / 60.0f);
        EXPECT_THAT(ReadAt({0, 0, 2}), PixelNear(c.expected, 3));
        // This point is outside the shadow and must stay lit whatever the switches say.
        EXPECT_THAT(ReadAt({0, 0, -2}), PixelNear(lit, 3));
    }
}

TEST_F(LightingTest, AnOutlineRingsItsObjectsSilhouetteInItsColour) {
    Engine::MeshRenderer* ball = Place(&Own(Engine::BuiltinMeshes::MakeSphere()),
                                       &MakeMaterial(Shader::Unlit, Color::red()), {0, 0, 3});
    auto* outline = ball->sceneObject()->AddComponent<Engine::Outlinable>();
    outline->outlineColor = Color::green();
    outline->outlineWidth = 4.0f;
    world.Step(1.0f / 60.0f);
    const Engine::Vector3 centre = camera->WorldToScreenPoint({0, 0, 3});
    // The ball's radius is 0.5, so this point is on its side. Perspective puts the visible
    // silhouette slightly farther out (a slope of 0.169 against 0.167), which the 2-pixel step
    // below leaves room for within the 4-pixel ring.
    const Engine::Vector3 edge = camera->WorldToScreenPoint({0.5f, 0, 3});
    const int x = static_cast<int>(edge.x);
    EXPECT_EQ(Read(static_cast<int>(centre.x), static_cast<int>(centre.y)), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(Read(x + 2, static_cast<int>(centre.y)), (Pixel{0, 255, 0, 255})) << "just outside the edge";
    EXPECT_EQ(Read(x + 8, static_cast<int>(centre.y)), (Pixel{0, 0, 0, 255})) << "beyond the outline";

    outline->SetEnabled(false);
    // The pixel that was green goes back to the background once the outline is disabled and a new
    // frame is drawn.
    EXPECT_EQ(Frame(x + 2, static_cast<int>(centre.y)), (Pixel{0, 0, 0, 255}));
}

TEST_F(LightingTest, ASpriteIsATintedAlphaBlendedQuadOfItsTexture) {
    auto texture = std::make_unique<Engine::Texture2D>(2, 2);
    texture->SetPixels({Color::white(), Color::white(), Color::white(), Color::white()});
    // Two pixels at 2 pixels per unit make a quad 1 unit wide, centred on its object by the 0.5
    // pivot. It covers the middle of the picture but not the corner read below.
    Engine::Sprite sprite(Engine::AssetRef<Engine::Texture2D>(texture.get()), {0, 0, 2, 2},
                          Engine::Vector2(0.5f), 2.0f);
    auto* object = Engine::SceneObject::Create("Sprite");
    object->transform()->SetPosition({0, 0, 3});
    auto* shown = object->AddComponent<Engine::SpriteRenderer>();
    shown->SetSprite(&sprite);
    shown->SetColor(Color(0, 1, 0, 0.5f));
    // White times the green tint at half alpha over black gives 0.5 * 255, so 128, while the
    // target's own alpha stays 255.
    EXPECT_THAT(Frame(), PixelNear(Pixel{0, 128, 0, 255}, 2));
    EXPECT_EQ(Read(2, 2), (Pixel{0, 0, 0, 255}));
    // Mirroring can reverse the winding of the triangles, and culling would then remove the
    // sprite.
    shown->SetFlipX(true);
    EXPECT_THAT(Frame(), PixelNear(Pixel{0, 128, 0, 255}, 2)) << "a mirrored sprite still faces the camera";
}

TEST_F(LightingTest, ACameraClearingToTheSkyShowsTheSkyAboveAndTheGroundBelow) {
    Engine::Material& sky = MakeMaterial(Shader::Sky, Color::blue());
    sky.SetColor("_HorizonColor", Color::white());
    sky.SetColor("_GroundColor", Color::green());
    Engine::RenderSettings::SetSkybox(&sky);
    camera->clearFlags = Engine::CameraClearFlags::Skybox;
    // Small enough to leave the top and bottom rows of the picture to the sky.
    Place(&Quad(0.2f), &MakeMaterial(Shader::Unlit, Color::red()), {0, 0, 3});
    const Pixel middle = Frame();
    const Pixel top = Read(kSize / 2, kSize - 1);
    const Pixel bottom = Read(kSize / 2, 0);
    EXPECT_EQ(middle, (Pixel{255, 0, 0, 255})) << "surfaces draw over the sky";
    // The horizon is white, with red equal to blue, so blue leads red only where the sky's colour
    // is mixed in. The ground check does the same with green. Comparing channels avoids fixing the
    // exact shape of the gradient.
    EXPECT_GT(top[2], top[0] + 40) << "towards the sky's colour above";
    EXPECT_GT(bottom[1], bottom[0] + 40) << "towards the ground's colour below";

    camera->clearFlags = Engine::CameraClearFlags::SolidColor;
    // The skybox is still set in the render settings; the camera's clear flags alone decide.
    EXPECT_EQ(Frame(kSize / 2, kSize - 1), (Pixel{0, 0, 0, 255})) << "a solid-colour camera has no sky";
}

// The renderer's own object stays where it was created and only the root bone is moved, so the
// quad can appear at z = 3, and later leave the centre, only if the bone's transform places it.
TEST_F(LightingTest, ASkinnedMeshIsDrawnInItsBindPoseAtItsRootBone) {
    auto* body = Engine::SceneObject::Create("Body");
    auto* root = Engine::SceneObject::Create("Root");
    root->transform()->SetPosition({0, 0, 3});
    auto* skinned = body->AddComponent<Engine::SkinnedMeshRenderer>();
    skinned->SetSharedMesh(&Quad());
    skinned->SetRootBone(root->transform());
    skinned->SetSharedMaterial(&MakeMaterial(Shader::Unlit, Color::red()));
    EXPECT_EQ(Frame(), (Pixel{255, 0, 0, 255}));
    root->transform()->SetPosition({3, 0, 3});
    EXPECT_EQ(Frame(), (Pixel{0, 0, 0, 255})) << "moved with the root bone";
}

} // namespace
} // namespace RenderTests
