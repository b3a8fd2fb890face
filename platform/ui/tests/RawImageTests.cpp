/*
 * Checks how a raw image reaches the draw list: texture, draw mode, corner positions, uvs and
 * colour. The tests set properties on the component, step the world one frame through OnlyCommand,
 * then read vertices from the list that frame left behind, so Corner is meaningful only after a
 * frame. One test destroys a texture while the image still refers to it. The file-based fixture
 * writes a small PNG to a temporary assets folder and points the process-wide assets root at it
 * before a template naming that file is instantiated.
 */
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/log/Log.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/serialization/UiTypes.h"
#include "platform/ui/tests/UiFixture.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;
namespace fs = std::filesystem;

class UiRawImage : public UiTests::UiFixture {
protected:
    UI::RawImage& MakeRawImage(SceneObject& parent, Vector2 size, Vector2 position = {0, 0}) {
        return *MakeRect("Picture", parent, size, position).sceneObject()->AddComponent<UI::RawImage>();
    }
    // The one command that draws the image, and its four corners (lower left first, clockwise).
    const UI::DrawCommand& OnlyCommand() {
        // Setters show up in the draw list only after a frame, so each call steps the world before
        // reading. Calling this twice in a row therefore draws twice.
        Frame();
        const UI::DrawList& list = ui().drawList();
        EXPECT_EQ(list.commands.size(), 1u);
        EXPECT_EQ(list.vertices.size(), 4u);
        return list.commands.front();
    }
    // Does not step a frame: it reads the list made by the last one, so call OnlyCommand first
    // after changing the image. An index past the last vertex throws.
    const UI::UiVertex& Corner(std::size_t index) { return ui().drawList().vertices.at(index); }
};

TEST_F(UiRawImage, DrawsItsTextureOverItsRectThroughItsUvRectTinted) {
    UI::Canvas& canvas = MakeCanvas();
    // A texture made in code: no sprite, no atlas page.
    Engine::Texture2D picture(4, 2);
    UI::RawImage& image = MakeRawImage(*canvas.sceneObject(), {200, 100}, {50, 0});
    image.SetTexture(&picture);
    image.SetColor({1, 0.5f, 1, 0.5f});

    EXPECT_EQ(OnlyCommand().texture, &picture);
    EXPECT_EQ(OnlyCommand().mode, UI::DrawMode::Textured);
    // The screen's centre is (400, 300).
    EXPECT_EQ(Corner(0).position, Engine::Vector3(350, 250, 0));
    // The rect's centre is 400 + 50 = 450 across and 300 up. Half of 200 x 100 on either side
    // gives 350 to 550 and 250 to 350.
    EXPECT_EQ(Corner(2).position, Engine::Vector3(550, 350, 0));
    EXPECT_EQ(Corner(0).uv, Vector2(0, 0));
    EXPECT_EQ(Corner(2).uv, Vector2(1, 1));
    EXPECT_EQ(Corner(0).color, Color(1, 0.5f, 1, 0.5f));

    // A part of the texture: the uvs of the next frame's list follow.
    image.SetUvRect({0.5f, 0.25f, 0.5f, 0.5f});
    // Called just for the frame it steps; without it the corners below would still carry the full
    // 0 to 1 uvs.
    OnlyCommand();
    EXPECT_EQ(Corner(0).uv, Vector2(0.5f, 0.25f));
    EXPECT_EQ(Corner(1).uv, Vector2(0.5f, 0.75f));
    // The far corner is the uv rect's origin plus its size: 0.5 + 0.5 = 1.0 and 0.25 + 0.5 = 0.75.
    EXPECT_EQ(Corner(2).uv, Vector2(1.0f, 0.75f));
    EXPECT_EQ(Corner(3).uv, Vector2(1.0f, 0.25f));

    // Another texture is drawn from the next frame on.
    Engine::Texture2D other(2, 2);
    image.SetTexture(&other);
    EXPECT_EQ(OnlyCommand().texture, &other);
}

TEST_F(UiRawImage, ATextureDestroyedUnderTheImageIsNoLongerDrawn) {
    UI::Canvas& canvas = MakeCanvas();
    auto picture = std::make_unique<Engine::Texture2D>(4, 4);
    // Kept for its address alone. It dangles after the reset below, so it may be compared but not
    // dereferenced.
    const Engine::Texture2D* drawn = picture.get();
    UI::RawImage& image = MakeRawImage(*canvas.sceneObject(), {10, 10});
    image.SetTexture(picture.get());
    EXPECT_EQ(OnlyCommand().texture, drawn);

    // Frees the texture without telling the image, which must notice by itself and report null.
    picture.reset();
    EXPECT_EQ(image.texture(), nullptr);
    // The list is made again, without the freed texture: a plain quad of the image's colour.
    EXPECT_NE(OnlyCommand().texture, drawn);
    EXPECT_EQ(image.mainTexture(), nullptr);
}

// An assets folder with a 2 x 1 image.
class UiRawImageFiles : public UiRawImage {
protected:
    UiRawImageFiles() {
        // The template below names its components by type, so the types are registered before
        // anything is instantiated.
        UI::RegisterUiTypes();
        // The folder has a fixed name, so leftovers of an interrupted run are cleared first.
        fs::remove_all(_root);
        fs::create_directories(_root / "Pictures");
        Engine::Texture2D image(2, 1);
        // One colour per half, so a uv rect starting at x 0.5 covers just the green pixel.
        image.SetPixel(0, 0, Color::red());
        image.SetPixel(1, 0, Color::green());
        const std::vector<std::uint8_t> png = image.EncodeToPNG();
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the file is read back.
        std::ofstream(_root / "Pictures/photo.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        Engine::Assets::SetRoot(_root);
    }
    ~UiRawImageFiles() override {
        // Runs while the world still exists, since the base fixture's members are destroyed after
        // this body.
        Engine::Assets::UnloadAll();
        fs::remove_all(_root);
    }

    fs::path _root = fs::temp_directory_path() / "ui-raw-image-tests";
    std::vector<std::string> errors;
    // Declared after errors and so destroyed before it; the callback cannot write to a vector that
    // is already gone.
    Log::ScopedSink sink{[this](const Log::Entry& entry) {
        if (entry.level == Log::Level::Error) {
            errors.push_back(entry.message);
        }
    }};
};

TEST_F(UiRawImageFiles, AnAuthoredImageAndItsCopyShowTheirTextureFileThroughTheirUvRect) {
    const Engine::Template hud(Engine::Json::Parse(R"({
      "name": "Hud",
      "components": [{"type": "Canvas"}],
      "children": [{"name": "Photo", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [40, 20]}},
        {"type": "RawImage", "fields": {"texture": "Pictures/photo.png", "color": [1, 1, 1, 0.5],
          "raycastTarget": false, "uvRect": {"x": 0.5, "y": 0, "width": 0.5, "height": 1}}}]}]})"),
                               "UI/Hud.json");
    SceneObject* built = Engine::Instantiate(hud);
    ASSERT_NE(built, nullptr);
    // The copy is made from the live object, not from the template, so the checks below cover both
    // loading the fields and copying them.
    SceneObject* copy = Engine::Instantiate(*built);
    // With the original off, the copy's image is the one left to draw, as OnlyCommand expects a
    // single command.
    built->SetActive(false);
    Frame();
    EXPECT_TRUE(errors.empty());

    auto* image = copy->transform()->Find("Photo")->sceneObject()->GetComponent<UI::RawImage>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->texture(), nullptr);
    EXPECT_EQ(image->texture()->width(), 2);
    EXPECT_EQ(image->texture()->GetPixel(1, 0), Color::green());
    EXPECT_EQ(image->uvRect(), (UI::Rect{0.5f, 0.0f, 0.5f, 1.0f}));
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_EQ(OnlyCommand().texture, image->texture());
    EXPECT_EQ(Corner(0).uv, Vector2(0.5f, 0.0f));
    EXPECT_EQ(Corner(0).color.a, 0.5f);
}

} // namespace
