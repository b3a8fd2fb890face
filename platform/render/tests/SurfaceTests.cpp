/*
 * Checks how still surfaces reach the screen: depth and blending order, batching, culling, mesh
 * errors, missing images, repeated uploads and recovery from a context reset. A test places quads
 * in the world, steps it so that the renderer draws, and then reads pixels, the renderer's counts
 * or the log. SurfaceTest is only another name for the fixture, so the camera at the origin and
 * the black background come from there. The counts are compared right after the step they
 * describe.
 */
#include <gmock/gmock.h>

#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/render/RenderTypes.h"
#include "platform/log/Log.h"
#include "platform/render/tests/RenderFixture.h"
#include "platform/tween/MaterialTweens.h"

namespace RenderTests {
namespace {

using Engine::BlendMode;
using Engine::Color;
using Engine::Shader;

using SurfaceTest = RenderFixture;

TEST_F(SurfaceTest, AnUnlitColourReadsAsAuthoredAtTheObjectsProjectedCentre) {
    // Placed off the centre, so that the reading also depends on the projection: a quad drawn in
    // the middle regardless of its position would fail.
    Place(&Quad(), &MakeMaterial(Shader::Unlit, Color::red()), {0.5f, 0.0f, 5.0f});
    world.Step(1.0f / 60.0f);
    const Engine::Vector3 centre = camera->WorldToScreenPoint({0.5f, 0.0f, 5.0f});
    EXPECT_EQ(Read(static_cast<int>(centre.x), static_cast<int>(centre.y)), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(Read(2, 2), (Pixel{0, 0, 0, 255})) << "the background stays the clear colour";
    EXPECT_EQ(renderer->stats().renderersDrawn, 1);
}

TEST_F(SurfaceTest, TheNearerSurfaceWinsWhateverTheOrderTheyAreMadeIn) {
    for (const bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near made first" : "far made first");
        // Each pass gets its own world and renderer, so nothing made in the first pass shows in
        // the second. SceneObject::Create takes no world, so the test counts on `other`, made
        // last, receiving the camera and the quads.
        Engine::World other;
        Render::SceneRenderer drawing(other);
        auto* eye = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
        eye->clearFlags = Engine::CameraClearFlags::SolidColor;
        Engine::Material& green = MakeMaterial(Shader::Unlit, Color::green());
        Engine::Material& red = MakeMaterial(Shader::Unlit, Color::red());
        if (nearFirst) {
            Place(&Quad(), &green, {0, 0, 3});
            // Both quads cover the screen centre, the far one being larger, so only depth can
            // decide the colour there.
            Place(&Quad(4), &red, {0, 0, 6});
        } else {
            Place(&Quad(4), &red, {0, 0, 6});
            Place(&Quad(), &green, {0, 0, 3});
        }
        other.Step(1.0f / 60.0f);
        // Read from this pass's own renderer; the fixture's Read looks at the offscreen view and
        // its world.
        const auto screen = drawing.ReadScreenPixels();
        EXPECT_EQ(screen->GetPixel(kSize / 2, kSize / 2), Color::green());
    }
}

TEST_F(SurfaceTest, HalfTransparentWhiteOverBlackReadsHalfGrey) {
    Place(&Quad(), &MakeMaterial(Shader::Unlit, Color(1, 1, 1, 0.5f), BlendMode::Alpha), {0, 0, 3});
    // Half of 255 is 127.5, which Byte rounds to 128; the tolerance of 2 allows for the driver's
    // rounding.
    EXPECT_THAT(Frame(), PixelNear(Pixel{128, 128, 128, 255}, 2));
}

TEST_F(SurfaceTest, TransparentSurfacesDrawBackToFront) {
    // A red half-transparent square in front of a blue one: red over (blue over black).
    Place(&Quad(), &MakeMaterial(Shader::Unlit, Color(1, 0, 0, 0.5f), BlendMode::Alpha), {0, 0, 3});
    // Made second although it is farther away, so drawing in order of creation would be wrong.
    // Blue over black gives 0, 0, 128, and red over that gives 128, 0, 64; the opposite order
    // would give 64, 0, 128.
    Place(&Quad(4), &MakeMaterial(Shader::Unlit, Color(0, 0, 1, 0.5f), BlendMode::Alpha), {0, 0, 6});
    EXPECT_THAT(Frame(), PixelNear(Pixel{128, 0, 64, 255}, 2));
}

TEST_F(SurfaceTest, ACopyOfAnObjectWithItsOwnMaterialsFlashesApartFromIt) {
    Engine::RegisterRenderTypes();
    Engine::Material& white = MakeMaterial(Shader::Unlit, Color::white());
    Engine::MeshRenderer* shark = Place(&Quad(), &white, {-0.6f, 0, 3});
    // Called for its effect: the renderer gets a material of its own before it is copied, so the
    // copy is made from an object that no longer uses the shared one.
    shark->material();
    auto* copy = Engine::Instantiate(*shark);
    copy->transform()->SetPosition({0.6f, 0, 3});
    Tween::ColorTo(*shark->material(), Color::red(), 0.2f);
    // Longer than the 0.2-second tween, so the colour has reached its end value when it is read.
    world.RunFor(0.3f);
    offscreen.Draw("copies-flashing");
    EXPECT_EQ(ReadAt({-0.6f, 0, 3}), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(ReadAt({0.6f, 0, 3}), (Pixel{255, 255, 255, 255}));

    // Now the other way round: colouring the copy must leave the first object red, and the shared
    // material is still white after both tweens.
    Tween::ColorTo(*copy->material(), Color::blue(), 0.2f);
    world.RunFor(0.3f);
    EXPECT_EQ(ReadAt({-0.6f, 0, 3}), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(ReadAt({0.6f, 0, 3}), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(white.color(), Color::white());
}

TEST_F(SurfaceTest, AnOverrideColourChangesOneOfTwoInstancesOfOneBatch) {
    Engine::Mesh& quad = Quad(0.5f);
    Engine::Material& white = MakeMaterial(Shader::Unlit, Color::white());
    Place(&quad, &white, {-0.5f, 0, 3});
    Engine::MeshRenderer* right = Place(&quad, &white, {0.5f, 0, 3});
    Engine::MaterialPropertyBlock block;
    block.SetColor(Engine::Material::kColor, Color::blue());
    // The override belongs to this renderer alone. Mesh and material stay shared, which is what
    // lets both quads remain in one batch.
    right->SetPropertyBlock(block, 0);

    world.Step(1.0f / 60.0f);
    const auto left = camera->WorldToScreenPoint({-0.5f, 0, 3});
    const auto rightCentre = camera->WorldToScreenPoint({0.5f, 0, 3});
    EXPECT_EQ(Read(static_cast<int>(left.x), static_cast<int>(left.y)), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(Read(static_cast<int>(rightCentre.x), static_cast<int>(rightCentre.y)),
              (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(renderer->stats().opaqueBatches, 1);
    EXPECT_EQ(renderer->stats().drawCalls, 1);

    // With instancing off the two quads need a draw call each, and the override must still reach
    // the right one.
    renderer->SetInstancing(false);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(Read(static_cast<int>(rightCentre.x), static_cast<int>(rightCentre.y)),
              (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(renderer->stats().drawCalls, 2);
}

TEST_F(SurfaceTest, LayersOutsideTheCullingMaskAndObjectsOutOfViewAreNotDrawn) {
    Engine::MeshRenderer* hidden = Place(&Quad(), &MakeMaterial(Shader::Unlit, Color::red()), {0, 0, 3});
    hidden->sceneObject()->SetLayer(5);
    // Clears bit 5 and leaves the other layers visible, so the first quad is dropped for its layer
    // although it stands in view.
    camera->cullingMask = ~(1 << 5);
    // This one is on a visible layer but behind the camera. The count of two below therefore takes
    // in both reasons for leaving a surface out.
    Place(&Quad(), &MakeMaterial(Shader::Unlit, Color::red()), {0, 0, -3});
    EXPECT_EQ(Frame(), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(renderer->stats().renderersCulled, 2);
    EXPECT_EQ(renderer->stats().drawCalls, 0);
}

TEST_F(SurfaceTest, AMeshWithBadIndicesIsRefusedNamingItAndAMissingMeshIsAMagentaBox) {
    // Made before the first frame, so that the error logged while drawing is caught.
    Log::Capture log;
    Engine::Mesh& broken = Quad();
    broken.SetName("Broken");
    // Four vertices allow the indices 0 to 3, so 9 points outside the mesh.
    broken.SetTriangles({0, 1, 9});
    Place(&broken, &MakeMaterial(Shader::Unlit, Color::red()), {0, 0, 3});
    EXPECT_EQ(Frame(), (Pixel{0, 0, 0, 255}));
    EXPECT_TRUE(
        log.Contains(Log::Level::Error,
                     "Mesh \"Broken\" sub-mesh 0 has the index 9, outside its 4 vertices; it is not drawn"))
        << "refused, named";
    // The mesh has not changed since the last frame, so it is not reported again.
    Frame();
    EXPECT_EQ(log.Count(Log::Level::Error), 1u) << "once per change of the mesh";

    // A new triangle list has the mesh checked again, this time failing on the number of indices.
    broken.SetTriangles({0, 1});
    Frame();
    EXPECT_TRUE(log.Contains(Log::Level::Error, "2 indices, not a multiple of three"));

    Engine::MeshRenderer* missing = Place(nullptr, nullptr, {0, 0, 3});
    // Without a mesh there is nothing to take a size from, so the bounds are given by hand; the
    // box drawn in its place covers the centre.
    missing->SetLocalBounds(Engine::Bounds({0, 0, 0}, {1, 1, 1}));
    EXPECT_EQ(Frame(), (Pixel{255, 0, 255, 255}));
}

TEST_F(SurfaceTest, AnImageThatDidNotLoadDrawsAsAMagentaChecker) {
    Engine::Material& material = MakeMaterial(Shader::Unlit, Color::white());
    const std::unique_ptr<Engine::Texture2D> missing = Engine::Texture2D::MakeMissing();
    material.SetMainTexture(missing.get());
    Place(&Quad(2), &material, {0, 0, 3});
    world.Step(1.0f / 60.0f);
    bool magenta = false;
    bool black = false;
    // The columns stay within the quad. The background is black too, so a reading beside the quad
    // would pass for a black check.
    for (int x = 20; x < 44; ++x) {
        const Pixel pixel = Read(x, kSize / 2);
        magenta = magenta || pixel == Pixel{255, 0, 255, 255};
        black = black || pixel == Pixel{0, 0, 0, 255};
    }
    EXPECT_TRUE(magenta && black) << "checks of magenta and black";
}

TEST_F(SurfaceTest, AChangedMeshOrTextureIsUploadedAgain) {
    Engine::Mesh& quad = Quad();
    Engine::Material& material = MakeMaterial(Shader::Unlit, Color::white());
    Engine::Texture2D texture(1, 1);
    texture.SetPixel(0, 0, Color::red());
    texture.Apply();
    material.SetMainTexture(&texture);
    Place(&quad, &material, {0, 0, 3});
    // This frame has to come before the change: it uploads the red texture, so that green in the
    // next one proves a second upload.
    EXPECT_EQ(Frame(), (Pixel{255, 0, 0, 255}));

    texture.SetPixel(0, 0, Color::green());
    texture.Apply();
    EXPECT_EQ(Frame(), (Pixel{0, 255, 0, 255}));

    // Moved to the left, off the centre.
    quad.SetVertices({{-2, -1, 0}, {-2, 1, 0}, {-1, 1, 0}, {-1, -1, 0}});
    // The quad now spans x = -2 to -1, so the centre shows the background. The vertex count is
    // still four, which keeps the old triangles valid.
    EXPECT_EQ(Frame(), (Pixel{0, 0, 0, 255}));
}

TEST_F(SurfaceTest, TheScreenIsDrawnAgainAfterAContextReset) {
    Place(&Quad(), &MakeMaterial(Shader::Unlit, Color::red()), {0, 0, 3});
    // The renderer learns of the reset through this listener, so it is added before the reset is
    // simulated.
    window.AddContextResetListener([this] { renderer->OnContextReset(); });
    EXPECT_EQ(Frame(), (Pixel{255, 0, 0, 255}));
    window.SimulateContextReset();
    // An assertion that ends the test, since without a noticed reset the last reading would say
    // nothing about recovery.
    ASSERT_TRUE(window.CheckContextReset());
    EXPECT_EQ(Frame(), (Pixel{255, 0, 0, 255}));
}

} // namespace
} // namespace RenderTests
