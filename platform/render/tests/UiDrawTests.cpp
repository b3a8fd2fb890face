/*
 * Draws small scenes and hand-made draw lists with OpenGL and compares single pixels of the
 * result. The first two tests skip canvases and pass a list straight to a UiPass through one
 * helper. The image tests build canvas objects and let the fixture render a whole frame, while the
 * last test points the camera at a texture and reads that back. Each test draws first and then
 * reads, so several reads can look at the same picture.
 */
#include <epoxy/gl.h>

#include "platform/engine/render/RenderTexture.h"
#include "platform/render/TextureCache.h"
#include "platform/render/UiPass.h"
#include "platform/render/tests/RenderFixture.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/draw/DrawList.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/rect/RectTransform.h"

namespace RenderTests {
namespace {

using Engine::Color;

// A square over the whole screen in one green command.
UI::DrawList ScreenSquare(float size) {
    UI::DrawList list;
    const Color green = Color::green();
    list.vertices = {{{0, 0, 0}, {0, 0}, green},
                     {{0, size, 0}, {0, 0}, green},
                     {{size, size, 0}, {0, 0}, green},
                     {{size, 0, 0}, {0, 0}, green}};
    list.indices = {0, 1, 2, 0, 2, 3};
    UI::DrawCommand command;
    command.indexCount = 6;
    list.commands.push_back(command);
    return list;
}

class UiDrawTest : public RenderFixture {
protected:
    // Clears to opaque black first, so a pixel the list leaves alone reads 0, 0, 0, 255 and a
    // second call in one test sees nothing of the first.
    Pixel DrawAlone(const UI::DrawList& list, int x, int y) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kSize, kSize);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        pass.Upload(list);
        calls = pass.Draw(list, nullptr, kSize, kSize, textures);
        return Read(x, y);
    }

    Render::TextureCache textures;
    Render::UiPass pass;
    int calls = 0;
};

TEST_F(UiDrawTest, AClippedOverlayCommandTouchesOnlyItsScissorRect) {
    UI::DrawList list = ScreenSquare(kSize);
    list.commands[0].clipped = true;
    // The left half of the 64 px screen: x 16 falls inside, x 48 outside.
    list.commands[0].clip = {0, 0, 32, 64};
    EXPECT_EQ(DrawAlone(list, 16, 32), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(Read(48, 32), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(calls, 1);
}

TEST_F(UiDrawTest, ShapeCommandsCoverTheirDistanceShapeOnly) {
    UI::DrawList list = ScreenSquare(kSize);
    // The uv holds the point relative to the shape's centre.
    for (UI::UiVertex& vertex : list.vertices) {
        // Corner 0, 0 gets uv -32, -32 and corner 64, 64 gets 32, 32, so interpolation gives 0, 0
        // at the screen's centre.
        vertex.uv = Engine::Vector2(vertex.position.x, vertex.position.y) - Engine::Vector2(32.0f);
    }
    list.commands[0].mode = UI::DrawMode::Shape;
    list.commands[0].shape.kind = UI::Shape::Kind::Circle;
    list.commands[0].shape.radius = 16.0f;
    EXPECT_EQ(DrawAlone(list, 32, 32), (Pixel{0, 255, 0, 255}));
    // Some 28 px from the centre, well past the radius of 16.
    EXPECT_EQ(Read(34, 60), (Pixel{0, 0, 0, 255})) << "outside the circle";

    list.commands[0].shape.kind = UI::Shape::Kind::RoundedRect;
    list.commands[0].shape.halfSize = {24, 24};
    list.commands[0].shape.radius = 12.0f;
    // The shape now reaches 24 px from the centre each way; this pixel is about 22 away, which the
    // circle of radius 16 would have left dark.
    EXPECT_EQ(DrawAlone(list, 32, 54), (Pixel{0, 255, 0, 255})) << "inside an edge";
    // About 21.5 px off on both axes, so inside the plain rect, but 13.4 px from the centre of the
    // corner's arc, whose radius is 12.
    EXPECT_EQ(Read(10, 10), (Pixel{0, 0, 0, 255})) << "a rounded-off corner";
}

TEST_F(UiDrawTest, AnOverlayImageIsDrawnOverTheSceneWithAlphaBlending) {
    Place(&Quad(4), &MakeMaterial(Engine::Shader::Unlit, Color::red()), {0, 0, 3});
    auto* canvasObject = Engine::SceneObject::Create("Canvas");
    canvasObject->AddComponent<UI::Canvas>();
    auto* imageObject = Engine::SceneObject::Create("Image", canvasObject->transform());
    UI::RectOf(*imageObject).SetSizeDelta({20, 20});
    imageObject->AddComponent<UI::Image>()->SetColor(Color(0, 0, 1, 0.5f));

    // Alpha 0.5 keeps half of each colour: 0.5 * 255 is 127.5, and the tolerance of 2 absorbs the
    // rounding.
    EXPECT_THAT(Frame(32, 32), PixelNear(Pixel{128, 0, 128, 255}, 2)) << "half blue over the red scene";
    EXPECT_EQ(Read(5, 5), (Pixel{255, 0, 0, 255})) << "the scene around the image";
    EXPECT_EQ(renderer->stats().uiDrawCalls, 1);
}

TEST_F(UiDrawTest, ARawImageShowsATextureMadeInCodeThroughItsUvRectAndItsLaterChanges) {
    // Red on the left, green on the right; no sprite, no atlas page.
    Engine::Texture2D picture(2, 1);
    picture.SetPixel(0, 0, Color::red());
    picture.SetPixel(1, 0, Color::green());
    auto* canvasObject = Engine::SceneObject::Create("Canvas");
    canvasObject->AddComponent<UI::Canvas>();
    auto* imageObject = Engine::SceneObject::Create("Picture", canvasObject->transform());
    UI::RectOf(*imageObject).SetSizeDelta({kSize, kSize});
    auto* image = imageObject->AddComponent<UI::RawImage>();
    image->SetTexture(&picture);

    EXPECT_EQ(Frame(4, 32), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(Read(60, 32), (Pixel{0, 255, 0, 255}));

    // From the centre of the right pixel to the right edge, over the whole rect.
    image->SetUvRect({0.75f, 0.0f, 0.25f, 1.0f});
    // Pixel 4 now samples u at about 0.75 + 0.25 * 4.5 / 64 = 0.77, in the green half, where it
    // sampled 0.07 before.
    EXPECT_EQ(Frame(4, 32), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(Read(60, 32), (Pixel{0, 255, 0, 255}));

    // New pixels applied to the texture show, though the image itself did not change.
    picture.SetPixel(1, 0, Color::blue());
    // The uv rect still selects the right pixel alone, so changing that one pixel recolours the
    // whole image.
    picture.Apply();
    EXPECT_EQ(Frame(4, 32), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(renderer->stats().uiDrawCalls, 1);
}

TEST_F(UiDrawTest, ACameraDrawsIntoItsRenderTextureWhichTexturesReadBack) {
    Engine::RenderTexture target(16, 8);
    camera->targetTexture = Engine::AssetRef<Engine::RenderTexture>(&target);
    camera->backgroundColor = Color::blue();
    Place(&Quad(0.5f), &MakeMaterial(Engine::Shader::Unlit, Color::red()), {0, 0, 3});
    EXPECT_EQ(Frame(), (Pixel{0, 0, 0, 255})) << "the screen is not drawn by the camera";

    Engine::RenderTexture::SetActive(&target);
    Engine::Texture2D copy(16, 8);
    copy.ReadPixels({0, 0, 16, 8}, 0, 0);
    // The active target is set through a static call, so it is reset before the local texture goes
    // away.
    Engine::RenderTexture::SetActive(nullptr);
    EXPECT_EQ(copy.GetPixel(8, 4), Color::red());
    EXPECT_EQ(copy.GetPixel(0, 0), Color::blue());
}

} // namespace
} // namespace RenderTests
