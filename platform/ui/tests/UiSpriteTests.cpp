#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/log/Log.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/serialization/UiTypes.h"
#include "platform/ui/tests/UiFixture.h"
#include "platform/ui/text/SpriteSet.h"
#include "platform/ui/text/Text.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Engine::SceneObject;
using testing::AllOf;
using testing::HasSubstr;
namespace fs = std::filesystem;

// An assets folder with a 4 x 2 image, a sprite file naming its left half, a file that is not a PNG
// and a sprite set.
class UiSprites : public UiTests::UiFixture {
protected:
    UiSprites() {
        UI::RegisterUiTypes();
        std::string pattern = (fs::temp_directory_path() / "ui-sprite-tests-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        _root = pattern;
        fs::create_directories(_root / "Icons");
        Engine::Texture2D image(4, 2);
        image.SetPixel(0, 0, Engine::Color::red());
        const std::vector<std::uint8_t> png = image.EncodeToPNG();
        Write("Icons/coin.png", std::string(png.begin(), png.end()));
        Write("Icons/coin-left.json",
              R"({"type": "Sprite", "fields": {"_texture": "Icons/coin.png",
                  "_rect": {"x": 0, "y": 0, "width": 2, "height": 2}}})");
        Write("Icons/broken.png", "not a picture");
        Write(
            "Icons/set.json",
            R"({"type": "SpriteSet", "fields": {"sprites": [{"name": "coin", "sprite": "Icons/coin.png"}]}})");
        Engine::Assets::SetRoot(_root);
    }
    ~UiSprites() override {
        Engine::Assets::SetRoot(_previousAssetsRoot);
        fs::remove_all(_root);
    }
    void Write(const std::string& path, const std::string& content) {
        std::ofstream(_root / path, std::ios::binary) << content;
    }
    UI::Image& ImageNamed(SceneObject& root, const char* name) {
        return *root.transform()->Find(name)->sceneObject()->GetComponent<UI::Image>();
    }

    // The process-wide assets root as the test found it, given back afterwards.
    const std::filesystem::path _previousAssetsRoot = Engine::Assets::root();
    // Each test's own folder, so that runs side by side do not share it.
    fs::path _root;
    std::vector<std::string> errors;
    Log::ScopedSink sink{[this](const Log::Entry& entry) {
        if (entry.level == Log::Level::Error) {
            errors.push_back(entry.message);
        }
    }};
};

TEST_F(UiSprites, ImagesShowPngFilesAndSpriteRectsAndBadFilesDrawChecksWithAnError) {
    const Engine::Template hud(Engine::Json::Parse(R"({
      "name": "Hud",
      "components": [{"type": "Canvas"}],
      "children": [
        {"name": "Whole", "components": [{"type": "Image", "fields": {"sprite": "Icons/coin.png"}}]},
        {"name": "Half", "components": [{"type": "Image", "fields": {"sprite": "Icons/coin-left"}}]},
        {"name": "Broken", "components": [{"type": "Image", "fields": {"sprite": "Icons/broken.png"}}]},
        {"name": "NotAnImage", "components": [{"type": "Image", "fields": {"sprite": "Icons/set"}}]},
        {"name": "Label", "components": [
          {"type": "Text", "fields": {"text": "<sprite=coin>", "spriteSet": "Icons/set"}}]}
      ]})"),
                               "UI/Hud.json");
    SceneObject* built = Engine::Instantiate(hud);
    ASSERT_NE(built, nullptr);
    Frame();

    // A PNG file is a sprite over the whole image, pivot at its centre, 100 pixels per unit.
    UI::Image& whole = ImageNamed(*built, "Whole");
    ASSERT_NE(whole.sprite(), nullptr);
    EXPECT_FALSE(whole.showsMissingSprite());
    EXPECT_EQ(whole.sprite()->texture()->width(), 4);
    EXPECT_EQ(whole.sprite()->pivot(), Engine::Vector2(0.5f));
    EXPECT_EQ(whole.sprite()->pixelsPerUnit(), 100.0f);
    EXPECT_EQ(whole.mainTexture(), whole.sprite()->texture().get());
    EXPECT_EQ(whole.mainTexture()->GetPixel(0, 0), Engine::Color::red());
    // A sprite file names a rect of an image.
    UI::Image& half = ImageNamed(*built, "Half");
    ASSERT_NE(half.sprite(), nullptr);
    EXPECT_EQ(half.sprite()->uv(), Engine::Vector4(0, 0, 0.5f, 1));
    EXPECT_EQ(half.mainTexture(), whole.mainTexture());

    // A file that is not a PNG, or an asset that is not an image: an error naming the file, the
    // object and the field, and magenta-and-white checks.
    for (const auto& [object, file] :
         {std::pair{"Broken", "Icons/broken.png"}, std::pair{"NotAnImage", "Icons/set"}}) {
        SCOPED_TRACE(object);
        UI::Image& bad = ImageNamed(*built, object);
        EXPECT_TRUE(bad.showsMissingSprite());
        EXPECT_EQ(bad.mainTexture(), &ui().missingTexture());
        EXPECT_THAT(errors,
                    testing::Contains(AllOf(HasSubstr("UI/Hud.json"), HasSubstr(std::string("Hud/") + object),
                                            HasSubstr("sprite"), HasSubstr(file))));
    }
    EXPECT_EQ(ui().missingTexture().GetPixel(0, 0), Engine::Color(1, 0, 1, 1));
    EXPECT_EQ(ui().missingTexture().GetPixel(4, 0), Engine::Color::white());

    // A label's sprite set from a file shows its sprites inline.
    auto* label = built->transform()->Find("Label")->sceneObject()->GetComponent<UI::Text>();
    ASSERT_NE(label->spriteSet(), nullptr);
    EXPECT_EQ(label->spriteSet()->Find("coin"), whole.sprite());
    bool drawsCoin = false;
    for (const UI::DrawCommand& command : ui().drawList().commands) {
        drawsCoin = drawsCoin || command.texture == whole.mainTexture();
    }
    EXPECT_TRUE(drawsCoin);
}

} // namespace
