/*
 * Checks asset paths that start with "Content/", which resolve below a separately set content root
 * instead of the assets folder. The fixture writes an image and a sheet of named rects into its
 * own folder and points the content root at it before a test runs. The tests load sprites as sheet
 * path, "#" and rect name, then check texture coordinates, sharing, lifetime and the errors logged
 * for bad paths.
 */
#include "platform/engine/assets/Assets.h"
#include "platform/engine/render/RenderTypes.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteSheet.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/tests/AssetsFolderFixture.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Engine::AssetRef;
using Engine::Sprite;
using Engine::SpriteSheet;

// The assets folder beside a content folder holding a sheet of two named rects over a 4 x 2 image.
class ContentRoot : public AssetsTest::AssetsFolderTest {
protected:
    void SetUp() override {
        AssetsFolderTest::SetUp();
        Engine::RegisterRenderTypes();
        // Appending to the string gives a sibling of the assets root, not a child, so files here
        // cannot be reached by a path below that root.
        _content = _root.string() + "-content";
        std::filesystem::create_directories(_content / "UI");
        Engine::Texture2D image(4, 2);
        // The marked pixel lies in the right-hand rect, which covers x 2 to 3, and shows later
        // that the image survived encoding and loading.
        image.SetPixel(3, 1, Engine::Color::red());
        const std::vector<std::uint8_t> png = image.EncodeToPNG();
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test loads it.
        std::ofstream(_content / "UI" / "Pixels.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        std::ofstream(_content / "UI" / "Sheet.json") << R"({"type": "SpriteSheet", "fields": {
            "_texture": "Content/UI/Pixels.png",
            "_sprites": [{"name": "Left", "rect": {"x": 0, "y": 0, "width": 2, "height": 2}},
                         {"name": "Right", "rect": {"x": 2, "y": 0, "width": 2, "height": 2}, "pivot": [0, 1]}]}})";
        Engine::Assets::SetContentRoot(_content);
    }
    void TearDown() override {
        // The content root is static state that outlives the fixture, so it is cleared before its
        // folder is deleted.
        Engine::Assets::SetContentRoot({});
        std::filesystem::remove_all(_content);
        AssetsFolderTest::TearDown();
    }

    std::filesystem::path _content;
};

TEST_F(ContentRoot, ContentPathsResolveBelowTheContentFolderAndSheetsGiveTheirRectsAsSprites) {
    Log::Capture log;
    const AssetRef<Sprite> right = Engine::Assets::Load<Sprite>("Content/UI/Sheet#Right");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->assetPath(), "Content/UI/Sheet#Right");
    // The rect is divided by the image size: x runs from 2/4 = 0.5 to 4/4 = 1, and y from 0/2 = 0
    // to 2/2 = 1.
    EXPECT_EQ(right->uv(), Engine::Vector4(0.5f, 0, 1, 1));
    EXPECT_EQ(right->pivot(), Engine::Vector2(0, 1));
    ASSERT_NE(right->texture(), nullptr);
    EXPECT_EQ(right->texture()->assetPath(), "Content/UI/Pixels.png");
    EXPECT_EQ(right->texture()->GetPixel(3, 1), Engine::Color::red());
    // The same sprite again, and the sheet's other rect over the same image.
    EXPECT_EQ(Engine::Assets::Load<Sprite>("Content/UI/Sheet#Right").get(), right.get());
    const AssetRef<Sprite> left = Engine::Assets::Load<Sprite>("Content/UI/Sheet#Left");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->texture().get(), right->texture().get());
    EXPECT_EQ(left->uv(), Engine::Vector4(0, 0, 0.5f, 1));
    EXPECT_EQ(Engine::Assets::FileOf("Content/UI/Sheet"), _content / "UI" / "Sheet.json");
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);

    // A held sprite keeps its sheet and image loaded.
    Engine::Assets::UnloadAll();
    ASSERT_NE(right->texture(), nullptr);
    EXPECT_EQ(right->texture()->width(), 4);
}

TEST_F(ContentRoot, BadContentPathsAreErrorsNamingThem) {
    const struct {
        const char* path;
        bool withFolder;
        const char* error;
    } cases[] = {
        {"Content/UI/Sheet#Middle", true, "Asset \"Content/UI/Sheet\" has no part named \"Middle\""},
        {"Content/../outside", true, "must be a path below the assets folder"},
        {"Content/UI/Sheet#Left", false,
         "Asset \"Content/UI/Sheet\" is generated content, but no content folder is set"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Set again for each row, because the last row needs the root to be empty.
        Engine::Assets::SetContentRoot(c.withFolder ? _content : std::filesystem::path());
        // A fresh capture per row keeps an earlier row's error from satisfying this one.
        Log::Capture log;
        EXPECT_EQ(Engine::Assets::Load<Sprite>(c.path), nullptr);
        EXPECT_TRUE(log.Contains(Log::Level::Error, c.error));
    }
    // The assets root's own "Content" folder is not where content paths look.
    Engine::Assets::SetContentRoot(_content);
    std::filesystem::create_directories(_root / "Content" / "UI");
    std::ofstream(_root / "Content" / "UI" / "Other.json") << R"({"type": "SpriteSheet"})";
    EXPECT_EQ(Engine::Assets::Load<SpriteSheet>("Content/UI/Other"), nullptr);
}

} // namespace
