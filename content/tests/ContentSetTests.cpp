/*
 * Checks the made content as bytes, as files on disk and as sprites the engine loads, and then the
 * painter that draws the icons. The first test makes everything twice in memory and compares it
 * with the folder the build filled, so the content must have been built before the tests run.
 * Writing is tried out in a scratch folder, apart from the build's own. The painter test works in
 * memory alone and needs no fixture.
 */
#include "content/ContentSet.h"
#include "content/IconPainter.h"
#include "content/Icons.h"
#include "content/tests/ContentTestSupport.h"

#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteSheet.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class ContentSet : public ContentTesting::MadeContentTest {};

// A file that cannot be opened reads as no bytes and raises no error here, so a missing file shows
// up as a failed comparison in the caller.
std::vector<std::uint8_t> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ContentSet, TwoRunsMakeTheSameBytesAndTheBuildStepWroteThem) {
    const std::vector<Content::MadeFile> first = Content::MakeContent();
    const std::vector<Content::MadeFile> second = Content::MakeContent();
    // Has to stop the test on a mismatch, because the loop uses the first run's indices on the
    // second.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(first[i].path);
        EXPECT_EQ(first[i].path, second[i].path);
        // Compared inside EXPECT_TRUE so that a failure does not print the contents of whole
        // files.
        EXPECT_TRUE(first[i].bytes == second[i].bytes);
        EXPECT_TRUE(ReadFile(folder / first[i].path) == first[i].bytes);
    }
}

TEST_F(ContentSet, WritingReplacesTheMadeFoldersAndAFailureNamesTheFile) {
    // The process id keeps test runs at the same time out of each other's folder; the removal
    // clears what an aborted run with the same id left.
    const fs::path base = fs::temp_directory_path() / ("ov-content-" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base / "made" / "UI");
    // Two folders for the two sides of the rule: the new files include one under UI, so its stale
    // file must go, while nothing new lies under Other, so its file must stay.
    fs::create_directories(base / "made" / "Other");
    std::ofstream(base / "made" / "UI" / "Stale.png") << "old";
    std::ofstream(base / "made" / "Other" / "Kept") << "kept";
    const std::vector<Content::MadeFile> files = {{"UI/A.json", {'{', '}'}}, {"B.wav", {1, 2, 3}}};
    Content::WriteContent(files, base / "made");
    EXPECT_FALSE(fs::exists(base / "made" / "UI" / "Stale.png"));
    EXPECT_TRUE(fs::exists(base / "made" / "Other" / "Kept"));
    EXPECT_EQ(ReadFile(base / "made" / "UI" / "A.json"), (std::vector<std::uint8_t>{'{', '}'}));
    EXPECT_EQ(ReadFile(base / "made" / "B.wav"), (std::vector<std::uint8_t>{1, 2, 3}));
    // No `.new` entry may be left in the target once a write has succeeded.
    EXPECT_FALSE(fs::exists(base / "made" / ".new"));

    // Two files where one needs the other to be a folder: the second cannot be written.
    try {
        Content::WriteContent({{"UI", {1}}, {"UI/A.json", {2}}}, base / "clash");
        ADD_FAILURE() << "no error";
    } catch (const Content::ContentError& error) {
        // The message must hold the full path of the file that failed, not just its name relative
        // to the target.
        EXPECT_NE(std::string(error.what()).find((base / "clash" / "UI" / "A.json").string()),
                  std::string::npos)
            << error.what();
    }
    fs::remove_all(base);
}

TEST_F(ContentSet, IconsAreSpritesOfTheSheetAndStayInTheirCells) {
    // Capturing starts before the first load, so that errors logged while loading count in the
    // check at the end.
    Log::Capture log;
    const Engine::AssetRef<Engine::SpriteSheet> sheet =
        Engine::Assets::Load<Engine::SpriteSheet>("Content/UI/Icons");
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(sheet->texture(), nullptr);
    const Engine::Texture2D& atlas = *sheet->texture();
    for (const Content::Icons::Placed& icon : Content::Icons::Atlas()) {
        SCOPED_TRACE(icon.name);
        const Engine::AssetRef<Engine::Sprite> sprite =
            Engine::Assets::Load<Engine::Sprite>("Content/UI/Icons#" + icon.name);
        ASSERT_NE(sprite, nullptr);
        // Compares addresses: each sprite must share the sheet's one texture, not hold an equal
        // copy.
        EXPECT_EQ(sprite->texture().get(), &atlas);
        EXPECT_EQ(sprite->rect().x, static_cast<float>(icon.x));
        EXPECT_EQ(sprite->rect().width, static_cast<float>(Content::Icons::kCell));
        // Nothing painted on the cell's border, so that sampling one icon never shows its neighbour;
        // something painted in its middle.
        for (int i = 0; i < Content::Icons::kCell; ++i) {
            // For each i the four pairs are a pixel of the top, bottom, left and right edge, so
            // the loop walks the whole border and meets the corners twice.
            for (const auto& [x, y] : {std::pair{i, 0}, std::pair{i, Content::Icons::kCell - 1},
                                       std::pair{0, i}, std::pair{Content::Icons::kCell - 1, i}}) {
                ASSERT_EQ(atlas.GetPixel(icon.x + x, icon.y + y).a, 0.0f) << x << ", " << y;
            }
        }
        EXPECT_EQ(atlas.GetPixel(icon.x + 64, icon.y + 64).a, 1.0f);
    }
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
}

TEST(IconPainter, EdgesCoverPixelsByTheirShare) {
    Content::IconPainter painter(64, 64);
    // A radius that is not a whole number, with room around the circle: it reaches from 11.7 to
    // 52.3 on a canvas of 64, so nothing is cut off.
    constexpr float radius = 20.3f;
    painter.Fill(Content::Shapes::Circle({32.0f, 32.0f}, radius), Engine::Color::white());
    float covered = 0.0f;
    int partial = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float a = painter.Pixel(x, y).a;
            covered += a;
            partial += a > 0.0f && a < 1.0f ? 1 : 0;
        }
    }
    // The sum of the alphas is the painted area in pixels: about 1294.6 for this radius, with 1%
    // allowed either way.
    EXPECT_NEAR(covered, std::numbers::pi_v<float> * radius * radius, 0.01f * covered);
    // Every pixel the circle's edge crosses is partly covered: about its circumference in number.
    EXPECT_GT(partial, static_cast<int>(2.0f * std::numbers::pi_v<float> * radius * 0.8f));
    // A shape laid over another lets it through by the shape's alpha.
    Content::IconPainter layered(2, 2);
    // Radius 5 covers the 2 by 2 canvas completely, so no partial edge coverage mixes into the
    // colours.
    layered.Fill(Content::Shapes::Circle({1, 1}, 5), Engine::Color::red());
    layered.Fill(Content::Shapes::Circle({1, 1}, 5), Engine::Color(0, 0, 1, 0.5f));
    // Half of the red stays (1 * 0.5), blue adds 1 * 0.5, and the alpha is 0.5 + 1 * 0.5 = 1.
    EXPECT_EQ(layered.Pixel(0, 0), Engine::Color(0.5f, 0, 0.5f, 1));
}

} // namespace
