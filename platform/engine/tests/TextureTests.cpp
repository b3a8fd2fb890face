/*
 * Tests pixel access, PNG encoding and decoding, loading of images and sprites by path, and render
 * textures. A small four-colour image is the common input: it is read directly, sent through the
 * encoder, or written as a file into the fixture's folder for the asset loader to find. Refused
 * input is judged by the state left behind and by the errors a Log::Capture holds, so the capture
 * has to exist before the call it watches. The active render texture is set through static calls
 * and outlives a test's locals, so it must be cleared before its target goes.
 */
#include "platform/engine/assets/Assets.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/RenderTypes.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/tests/AssetsFolderFixture.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <fstream>
#include <string>
#include <utility>

namespace {

using Engine::AssetRef;
using Engine::Color;
using Engine::Sprite;
using Engine::Texture2D;

// Red at the bottom left, green at the bottom right, blue at the top left, half-transparent white at
// the top right.
std::unique_ptr<Texture2D> MakeCornersImage() {
    // Four different corners make a flip or a swapped axis visible in a comparison. The alpha of
    // 0.4 is a whole byte, 0.4 * 255 = 102, and shows that transparency is carried too.
    auto image = std::make_unique<Texture2D>(2, 2);
    image->SetPixel(0, 0, Color::red());
    image->SetPixel(1, 0, Color::green());
    image->SetPixel(0, 1, Color::blue());
    image->SetPixel(1, 1, Color(1, 1, 1, 0.4f));
    return image;
}

class Textures : public AssetsTest::AssetsFolderTest {
protected:
    // The base set-up runs first, then the render types are registered, so both are done before a
    // test body loads a Texture2D or Sprite.
    void SetUp() override {
        AssetsFolderTest::SetUp();
        Engine::RegisterRenderTypes();
    }

    // Creates the folders above the path as needed; folders that exist already are no error.
    // Binary mode matters because a PNG holds line-end bytes that a text stream may translate. The
    // stream is a temporary, closed at the end of the statement, so a load on the next line finds
    // the whole file.
    void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        std::filesystem::create_directories((_root / path).parent_path());
        std::ofstream(_root / path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

TEST_F(Textures, PixelsAreSetAndReadFromTheBottomLeft) {
    const std::unique_ptr<Texture2D> owner = MakeCornersImage();
    Texture2D& image = *owner;
    EXPECT_EQ(image.GetPixel(0, 0), Color::red());
    // Coordinates outside the image are clamped to its edge: (-5, 9) becomes (0, 1), the top left.
    EXPECT_EQ(image.GetPixel(-5, 9), Color::blue());
    const std::vector<Color> all = image.GetPixels();
    ASSERT_EQ(all.size(), 4u);
    // The list runs row by row from the bottom, so a pixel is at y * width + x: (1, 0) is entry 1
    // and (0, 1) is entry 2.
    EXPECT_EQ(all[1], Color::green());
    EXPECT_EQ(all[2], Color::blue());

    // Taken after the image is filled. Setting pixels and then applying them must raise the
    // revision by one in total.
    const auto revision = image.revision();
    image.SetPixels({Color::black(), Color::black(), Color::black(), Color::white()});
    EXPECT_EQ(image.GetPixel(1, 1), Color::white());
    image.Apply();
    EXPECT_EQ(image.revision(), revision + 1);

    Log::Capture log;
    // One colour for four pixels is refused whole: the black set above stays at (0, 0), and this
    // is the first of the two errors counted below.
    image.SetPixels({Color::red()});
    EXPECT_EQ(image.GetPixel(0, 0), Color::black());
    // A refused size keeps the old image, so the width is still 2.
    EXPECT_FALSE(image.Reinitialize(Texture2D::kMaxSize + 1, 4));
    EXPECT_EQ(image.width(), 2);
    EXPECT_EQ(log.Count(Log::Level::Error), 2u);
    // The limit itself is allowed; one more is not.
    EXPECT_TRUE(image.Reinitialize(Texture2D::kMaxSize, 1));
}

TEST_F(Textures, AFilledImageHasTheColourInEveryPixelAndABadSizeMakesAnEmptyOne) {
    // White with zero alpha differs from cleared memory and would turn black if colour were
    // multiplied by alpha.
    const Color fill(1, 1, 1, 0);
    const Texture2D filled(3, 2, fill);
    ASSERT_EQ(filled.pixels().size(), 3u * 2u * 4u);
    for (const Color& pixel : filled.GetPixels()) {
        EXPECT_EQ(pixel, fill);
    }
    Log::Capture log;
    // A constructor has no result to report failure with, so a bad size gives an image of width 0
    // without pixels, plus one error.
    const Texture2D refused(Texture2D::kMaxSize + 1, 2, fill);
    EXPECT_EQ(refused.width(), 0);
    EXPECT_TRUE(refused.pixels().empty());
    EXPECT_EQ(log.Count(Log::Level::Error), 1u);
}

TEST_F(Textures, PngKeepsTheImageTheRightWayUp) {
    const std::vector<std::uint8_t> png = MakeCornersImage()->EncodeToPNG();
    // A PNG starts with a signature of 8 bytes, so a real file is longer.
    ASSERT_GT(png.size(), 8u);
    // Files hold the top row first: blue at the top left.
    int width = 0;
    int height = 0;
    int channels = 0;
    // Decoding with stb directly checks the row order of the file itself. A round trip through
    // LoadImage alone would also pass if encoder and decoder were both upside down. The last
    // argument asks for four channels whatever the file holds, so the first pixel is the first
    // four bytes.
    stbi_uc* file =
        stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, &channels, 4);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ((std::vector<int>{file[0], file[1], file[2], file[3]}), (std::vector<int>{0, 0, 255, 255}));
    stbi_image_free(file);
    Texture2D decoded;
    std::string error;
    ASSERT_TRUE(decoded.LoadImage(png, &error)) << error;
    EXPECT_EQ(decoded.width(), 2);
    EXPECT_EQ(decoded.pixels(), MakeCornersImage()->pixels());
    // An image without pixels encodes to no bytes at all, not to a PNG of size zero.
    EXPECT_TRUE(Texture2D().EncodeToPNG().empty());
}

TEST_F(Textures, PngKeepsEveryByteOfWideImagesOfOneAndManyPixels) {
    // Rows wider than the compressor's runs, with colours that rise, fall and wrap from pixel to pixel,
    // and a single pixel, which has no left neighbour.
    for (const auto& [width, height] : {std::pair{1, 1}, std::pair{1, 3}, std::pair{333, 7}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Texture2D image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Red wraps between x = 36 (252) and x = 37 (259 % 256 = 3) in the bottom row;
                // green falls to 0 at x = 85 and goes on at 253. Alpha is 0 at x = 0, so the
                // colour of fully transparent pixels must survive as well. The channels are whole
                // steps of 1/255, which lets the bytes be compared exactly.
                image.SetPixel(x, y,
                               Color(static_cast<float>((x * 7 + y) % 256) / 255.0f,
                                     static_cast<float>((255 - x * 3) & 255) / 255.0f,
                                     x % 5 == 0 ? 1.0f : 0.0f, static_cast<float>(x % 256) / 255.0f));
            }
        }
        Texture2D decoded;
        std::string error;
        ASSERT_TRUE(decoded.LoadImage(image.EncodeToPNG(), &error)) << error;
        EXPECT_EQ(decoded.width(), width);
        EXPECT_EQ(decoded.height(), height);
        EXPECT_EQ(decoded.pixels(), image.pixels());
    }
}

TEST_F(Textures, UnreadableImagesAreRefusedAndLeaveTheTextureAsItWas) {
    const std::vector<std::uint8_t> png = MakeCornersImage()->EncodeToPNG();
    std::vector<std::uint8_t> truncated(png.begin(),
                                        png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    // The header says 9000 pixels wide.
    std::vector<std::uint8_t> huge = png;
    // In a PNG the width is the big-endian number at bytes 16 to 19, after the signature and the
    // header chunk's length and type. 0x2328 is 35 * 256 + 40 = 9000. The chunk's checksum is left
    // as it was, yet the reason expected is the size.
    huge[16] = 0x00;
    huge[17] = 0x00;
    huge[18] = 0x23;
    huge[19] = 0x28;
    const std::vector<std::uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    // The reason is a part of the expected message, so a case fails if its image is refused for
    // another cause.
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"truncated", truncated, "cannot be decoded"},
        {"too wide", huge, "larger than 8192"},
        {"not an image", text, "not a readable image"},
        {"empty", {}, "empty"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<Texture2D> owner = MakeCornersImage();
        Texture2D& image = *owner;
        std::string error;
        EXPECT_FALSE(image.LoadImage(row.bytes, &error));
        EXPECT_NE(error.find(row.reason), std::string::npos) << error;
        // The image held pixels before the call, so a decoder that clears or resizes before it has
        // succeeded is caught here.
        EXPECT_EQ(image.pixels(), MakeCornersImage()->pixels());
    }
}

TEST_F(Textures, PngFilesLoadAsATextureAndAWholeImageSprite) {
    WriteBytes("Icons/coin.png", MakeCornersImage()->EncodeToPNG());
    Log::Capture log;
    const AssetRef<Texture2D> texture = Engine::Assets::Load<Texture2D>("Icons/coin.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetPixel(0, 1), Color::blue());
    EXPECT_EQ(texture->name(), "coin");
    EXPECT_FALSE(texture->isMissing());

    const AssetRef<Sprite> sprite = Engine::Assets::Load<Sprite>("Icons/coin.png");
    ASSERT_NE(sprite, nullptr);
    // Both types load from the same path, and the sprite refers to the texture already loaded
    // instead of a second copy.
    EXPECT_EQ(sprite->texture().get(), texture.get());
    // A plain image has no sprite settings, so these are the defaults: centred pivot, 100 pixels
    // per unit, and a rect and uv that cover the whole image.
    EXPECT_EQ(sprite->pivot(), Engine::Vector2(0.5f));
    EXPECT_EQ(sprite->pixelsPerUnit(), 100.0f);
    EXPECT_EQ(sprite->rect().width, 2.0f);
    EXPECT_EQ(sprite->uv(), Engine::Vector4(0, 0, 1, 1));
    EXPECT_EQ(sprite->assetPath(), "Icons/coin.png");
    EXPECT_EQ(Engine::Assets::Load<Sprite>("Icons/coin.png").get(), sprite.get());
    EXPECT_TRUE(log.entries().empty());
    // A file that does not exist gives null without a log entry, unlike one that exists but cannot
    // be read.
    EXPECT_EQ(Engine::Assets::Load<Texture2D>("Icons/none.png"), nullptr);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(Textures, AHeldSpriteKeepsItsImageLoaded) {
    WriteBytes("coin.png", MakeCornersImage()->EncodeToPNG());
    AssetRef<Sprite> sprite = Engine::Assets::Load<Sprite>("coin.png");
    // The Ref does not keep the image alive; it reads as null once the image is gone. That lets
    // the test watch the lifetime that the sprite's hold decides.
    Engine::Ref<Texture2D> image = sprite->texture();
    Engine::Assets::UnloadAll();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(sprite->texture().get(), image.get());
    // After UnloadAll the sprite's hold is the last one, so letting go of the sprite ends the
    // image with it.
    sprite.Reset();
    EXPECT_EQ(image, nullptr);
}

TEST_F(Textures, ABadImageFileIsNamedAndStoodInForByAChecker) {
    const std::vector<std::uint8_t> png = MakeCornersImage()->EncodeToPNG();
    // The signature and header chunk take 33 bytes, so 40 bytes keep the header readable and cut
    // the file off just after it.
    WriteBytes("broken.png", std::vector<std::uint8_t>(png.begin(), png.begin() + 40));
    Log::Capture log;
    const AssetRef<Sprite> sprite = Engine::Assets::Load<Sprite>("broken.png");
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_TRUE(sprite->texture()->isMissing());
    EXPECT_EQ(sprite->texture()->GetPixel(0, 0), Color(1, 0, 1, 1));
    EXPECT_EQ(log.Count(Log::Level::Error), 1u);
    EXPECT_TRUE(log.Contains(Log::Level::Error, (_root / "broken.png").string()));
    // Named once: the stand-in is what the path gives from then on.
    Engine::Assets::Load<Texture2D>("broken.png");
    EXPECT_EQ(log.Count(Log::Level::Error), 1u);
}

TEST_F(Textures, SpriteFilesNameARectOfAnImage) {
    Texture2D atlas(8, 4);
    WriteBytes("atlas.png", atlas.EncodeToPNG());
    WriteFile("Star", R"({"type": "Sprite", "fields": {"_texture": "atlas.png",
        "_rect": {"x": 4, "y": 0, "width": 4, "height": 2}, "_pivot": [0, 0], "_pixelsPerUnit": 2}})");
    Log::Capture log;
    const AssetRef<Sprite> star = Engine::Assets::Load<Sprite>("Star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
    // The rect is divided by the 8 by 4 image: x runs from 4/8 to 8/8, y from 0/4 to 2/4.
    EXPECT_EQ(star->uv(), Engine::Vector4(0.5f, 0.0f, 1.0f, 0.5f));
    const Engine::Bounds box = star->bounds();
    EXPECT_EQ(box.min(), Engine::Vector3(0, 0, 0));
    // At 2 pixels per unit the 4 by 2 rect is 2 by 1 units, and the pivot at (0, 0) puts its lower
    // corner on the origin.
    EXPECT_EQ(box.max(), Engine::Vector3(2, 1, 0));
    // The text after # names a part inside the file. An unknown part is an error, where a missing
    // file is silent.
    EXPECT_EQ(Engine::Assets::Load<Sprite>("atlas.png#nothing"), nullptr);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "no part named \"nothing\""));
}

TEST_F(Textures, ReadPixelsCopiesFromTheActiveRenderTexture) {
    Engine::RenderTexture target(4, 4);
    std::vector<std::uint8_t> drawn(4 * 4 * 4, 0);
    // The pixel at (2, 1) is red.
    drawn[(1 * 4 + 2) * 4] = 255;
    // The offset is (1 * 4 + 2) * 4 = 24 for red and 27 for alpha; without the alpha the pixel
    // would not equal Color::red().
    drawn[(1 * 4 + 2) * 4 + 3] = 255;
    ASSERT_TRUE(target.SetPixels(drawn));
    Texture2D copy(2, 2);
    Log::Capture log;
    // No render texture is active yet, so there is nothing to read from and an error is logged.
    copy.ReadPixels({0, 0, 2, 2}, 0, 0);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "active render texture"));

    Engine::RenderTexture::SetActive(&target);
    // The rect reaches past the 4 by 4 target and is larger than the 2 by 2 copy, so it must be
    // cut to both. Source (2, 1) lands on (0, 0), and (3, 2), which was not drawn, on (1, 1).
    copy.ReadPixels({2, 1, 4, 4}, 0, 0);
    EXPECT_EQ(copy.GetPixel(0, 0), Color::red());
    EXPECT_EQ(copy.GetPixel(1, 1), Color::clear());
    // The active target is static state and this one is a local, so it is taken off before it is
    // destroyed.
    Engine::RenderTexture::SetActive(nullptr);
}

TEST_F(Textures, TemporaryRenderTexturesAreReusedOnceReleased) {
    Engine::RenderTexture* first = Engine::RenderTexture::GetTemporary(64, 32, 24);
    Engine::RenderTexture* second = Engine::RenderTexture::GetTemporary(64, 32, 24);
    // Both are taken at the same time, so equal sizes must not share a texture.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->width(), 64);
    EXPECT_EQ(first->depth(), 24);
    Engine::RenderTexture::SetActive(first);
    Engine::RenderTexture::ReleaseTemporary(first);
    // Releasing the active texture also clears the active one, so later drawing or reading cannot
    // reach a texture that was given back.
    EXPECT_EQ(Engine::RenderTexture::active(), nullptr);
    // The second is still taken, so the released first is the one that fits.
    EXPECT_EQ(Engine::RenderTexture::GetTemporary(64, 32, 24), first);
    EXPECT_NE(Engine::RenderTexture::GetTemporary(64, 32, 24, Engine::RenderTextureFormat::RGBA32, 4), first);

    Engine::RenderTexture own(8, 8);
    Log::Capture log;
    // This one was created directly and not taken from the pool, so giving it back is refused with
    // an error.
    Engine::RenderTexture::ReleaseTemporary(&own);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "not a taken temporary"));
}

} // namespace
