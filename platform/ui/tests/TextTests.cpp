/*
 * Follows text from bytes to triangles: decoding, line wrapping, glyphs drawn into the font's
 * atlas, inline sprites and the boxes that stand in for whatever cannot be shown. Tests add labels
 * to one canvas, step a frame, then count triangles by texture or uv and read the collected log.
 * Labels stay active until switched off, so counts add up over a test. The default font is a
 * service of the world, which lets a test look at the same glyphs and atlas page that its labels
 * used.
 */
#include "platform/ui/tests/UiFixture.h"

#include "platform/log/Log.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/SpriteSet.h"
#include "platform/ui/text/Text.h"
#include "platform/ui/text/Utf8.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Vector2;
using UI::Text;

class UiText : public UiTests::UiFixture {
protected:
    // The canvas member is a reference and must be bound here. The world it is created in belongs
    // to the base fixture, so it already exists.
    UiText()
        : canvas(MakeCanvas()) {}

    // Each call adds another object to the same canvas. Earlier labels go on drawing and count in
    // later totals unless a test deactivates them.
    Text& Label(const std::string& text, Vector2 size = {400, 100}, int fontSize = 32) {
        auto& rect = MakeRect("Label", *canvas.sceneObject(), size);
        auto* label = rect.sceneObject()->AddComponent<Text>();
        label->SetFontSize(fontSize);
        label->SetText(text);
        return *label;
    }
    // Triangles of the draw list per texture: nullptr counts the plain white ones (boxes).
    std::size_t TrianglesWith(const Engine::Texture2D* texture) {
        std::size_t triangles = 0;
        for (const UI::DrawCommand& command : ui().drawList().commands) {
            // Textures are matched by address, so a null argument selects the commands that carry
            // no texture.
            if (command.texture == texture) {
                triangles += command.indexCount / 3;
            }
        }
        return triangles;
    }
    // Triangles drawn plain white (from the white block of an atlas page).
    std::size_t WhiteTriangles() {
        const UI::DrawList& list = ui().drawList();
        std::size_t triangles = 0;
        // Takes indices three at a time and stops short of an incomplete triple, which also covers
        // an empty list. A triangle counts only when all three corners sit on the white uv.
        for (std::size_t i = 0; i + 2 < list.indices.size(); i += 3) {
            bool white = true;
            for (std::size_t k = 0; k < 3; ++k) {
                white = white && list.vertices[list.indices[i + k]].uv == UI::Font::whiteUv();
            }
            triangles += white ? 1 : 0;
        }
        return triangles;
    }
    UI::Font& defaultFont() { return world.Service<UI::FontService>().defaultFont(); }

    UI::Canvas& canvas;
    std::vector<std::string> errors;
    // Keeps entries of every level, so a check for no errors here also fails on a mere warning.
    Log::ScopedSink sink{[this](const Log::Entry& entry) { errors.push_back(entry.message); }};
};

TEST_F(UiText, TheDefaultFontDrawsChineseGlyphsIntoItsAtlas) {
    Text& label = Label("深海");
    Frame();
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
    UI::Font& font = defaultFont();
    ASSERT_TRUE(font.loaded()) << font.file();
    EXPECT_NE(std::string::npos, font.file().find("wqy-microhei.ttc"));
    ASSERT_EQ(1u, font.pageCount());
    // Two glyphs, each a quad of two triangles. The next check shows that neither fell back to a
    // box.
    EXPECT_EQ(4u, TrianglesWith(&font.page(0)));
    EXPECT_EQ(0u, TrianglesWith(nullptr));
    for (char32_t c : {U'深', U'海'}) {
        // Glyphs are looked up by character and pixel size. 32 is the label's font size, and no
        // scaler changes it here.
        const UI::GlyphInfo& glyph = font.Glyph(c, 32);
        ASSERT_TRUE(glyph.present);
        EXPECT_GT(glyph.size.x, 10.0f);
        // Coverage written where the glyph sits.
        int covered = 0;
        // Uvs are fractions of the page, so multiplying by the page size gives the glyph's first
        // pixel.
        const int x0 = static_cast<int>(glyph.uvMin.x * UI::Font::kPageSize);
        const int y0 = static_cast<int>(glyph.uvMin.y * UI::Font::kPageSize);
        for (int y = 0; y < static_cast<int>(glyph.size.y); ++y) {
            for (int x = 0; x < static_cast<int>(glyph.size.x); ++x) {
                covered += font.page(0).GetPixel(x0 + x, y0 + y).a > 0.5f ? 1 : 0;
            }
        }
        EXPECT_GT(covered, 50);
    }
    EXPECT_EQ(3u, font.TakeDirtyRects(0).size()); // the page's white block and the two glyphs
    // Taking the rects also clears them, so a second call with nothing newly drawn returns none.
    EXPECT_TRUE(font.TakeDirtyRects(0).empty());
    // Drawn again: cached, no new glyphs.
    const std::size_t glyphs = font.glyphCount();
    // The same two characters in the other order need no new glyphs, so the count must not move.
    label.SetText("海深");
    Frame();
    EXPECT_EQ(glyphs, font.glyphCount());
}

TEST_F(UiText, LinesWrapAtSpacesBetweenIdeographsAndInsideLongWords) {
    struct Case {
        const char* text;
        float width;
        int lines;
    };
    // At 32 px an ideograph, two fit in 80 (64) and a third would need 96, so six take three
    // lines.
    const std::vector<Case> cases{
        {"深海深海深海", 80, 3},      // two ideographs of 32 px per line
        {"深海深海深海", 400, 1},     //
        {"hello world", 100, 2},      // at the space
        {"abcdefghijklmnop", 100, 3}, // a word longer than the line breaks anywhere
        {"one\ntwo", 400, 2},         //
        {"深海 abc", 400, 1},         //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Text& label = Label(c.text, {c.width, 300});
        Frame();
        EXPECT_EQ(c.lines, label.lineCount());
        // Switches the label off so that the next case is laid out and drawn alone.
        label.sceneObject()->SetActive(false);
    }
    Text& unwrapped = Label("深海深海深海", {80, 300});
    unwrapped.SetWrapping(false);
    Frame();
    EXPECT_EQ(1, unwrapped.lineCount());
}

TEST_F(UiText, SpriteTagsShowTheirSpriteAndOtherMarkupStaysText) {
    auto texture = std::make_shared<Engine::Texture2D>(8, 8);
    auto coin = Engine::Sprite::WholeTexture(texture);
    UI::SpriteSet icons;
    // The set is given a raw pointer, so the sprite has to outlive the frames that draw it; the
    // local shared pointer holds it until the test ends.
    icons.Add("coin", coin.get());
    Text& label = Label("x" + UI::iconTextCode("coin") + "<b>y</b>");
    label.SetSpriteSet(&icons);
    Frame();
    // The whole tag becomes one quad, while the unknown markup is drawn letter by letter.
    EXPECT_EQ(2u, TrianglesWith(texture.get()));
    // x, <, b, >, y, <, /, b, > as glyphs.
    EXPECT_EQ(18u, TrianglesWith(&defaultFont().page(0)));
    EXPECT_TRUE(errors.empty());

    label.SetText("<sprite=gem> and <sprite=gem>");
    Frame();
    // A second frame, so that the single error below proves the message is repeated neither per
    // tag nor per frame.
    Frame();
    // These boxes are sampled from the atlas page's white block, so they are found by uv and not
    // by a null texture: 2 boxes * 4 quads * 2 triangles = 16.
    EXPECT_EQ(16u, WhiteTriangles()); // two boxes of four quads
    ASSERT_EQ(1u, errors.size());
    EXPECT_NE(std::string::npos, errors[0].find("gem"));
}

TEST_F(UiText, BadBytesMissingGlyphsAndMissingFontsDrawBoxes) {
    struct Case {
        const char* bytes;
        std::u32string decoded;
    };
    // Each malformed sequence collapses to one replacement character however many bytes it spans,
    // and decoding resumes with the next valid byte, as the surrogate case keeps its exclamation
    // mark. The first literal is split because a hex escape would otherwise swallow the b as
    // another digit.
    const std::vector<Case> cases{
        {"a\xFF"
         "b",
         U"a\uFFFDb"},
        {"\xC0\xAF", U"\uFFFD"},       // an overlong form
        {"\xE6\xB7", U"\uFFFD"},       // cut short
        {"\xED\xA0\x80!", U"\uFFFD!"}, // a surrogate
        {"\xE6\xB7\xB1", U"深"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(c.decoded, UI::DecodeUtf8(c.bytes));
    }

    // A code point the font has no glyph for: a box, logged once.
    Label("\xF0\x9F\x98\x80\xF0\x9F\x98\x80");
    Frame();
    // Two characters with four quads per box make 8 quads, hence the division by two triangles per
    // quad.
    EXPECT_EQ(8u, TrianglesWith(nullptr) / 2);
    ASSERT_EQ(1u, errors.size());
    EXPECT_NE(std::string::npos, errors[0].find("U+1F600"));
    // Emptied so that the count below covers the font file alone.
    errors.clear();

    // A font file that does not load: an error naming it; every character is a box.
    Text& broken = Label("ab");
    broken.SetFontFile("/nowhere/missing.ttf");
    // Set twice on purpose: the same failing path must be reported once.
    broken.SetFontFile("/nowhere/missing.ttf");
    Frame();
    ASSERT_EQ(1u, errors.size());
    EXPECT_NE(std::string::npos, errors[0].find("/nowhere/missing.ttf"));
    // The first label is still active and adds its 16 triangles to the 16 of the two new boxes.
    EXPECT_EQ(16u + 16u, TrianglesWith(nullptr));
}

TEST_F(UiText, GlyphsAreRasterisedAtTheCanvasScaleAndLabelsFitTheirText) {
    auto* scaler = canvas.sceneObject()->AddComponent<UI::CanvasScaler>();
    scaler->scaleFactor = 2.0f;
    Text& label = Label("深", {400, 100}, 20);
    auto* fitter = label.sceneObject()->AddComponent<UI::ContentSizeFitter>();
    fitter->horizontalFit = UI::ContentSizeFitter::FitMode::PreferredSize;
    Frame();
    // Font size 20 times a scale of 2 gives glyphs drawn at 40 px, so they are not stretched on
    // screen.
    EXPECT_TRUE(defaultFont().Glyph(U'深', 40).present);
    const auto& vertices = ui().drawList().vertices;
    // One glyph gives one quad, so vertices 0 and 2 below are its opposite corners.
    ASSERT_EQ(4u, vertices.size());
    // Screen pixels: the glyph's own pixel size at 40 px.
    EXPECT_NEAR(defaultFont().Glyph(U'深', 40).size.x, vertices[2].position.x - vertices[0].position.x,
                0.01f);
    // The advance is in 40 px screen pixels and the rect in canvas units, so it is divided by the
    // scale of 2. The fitter has replaced the original width of 400.
    EXPECT_NEAR(defaultFont().Glyph(U'深', 40).advance / 2.0f, label.rectTransform().width(), 0.01f);
    EXPECT_GT(label.preferredHeight(), 20.0f);
}

} // namespace
