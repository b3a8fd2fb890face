/*
 * Turns a UTF-8 label into textured quads. Shape decodes the text into items with advances,
 * BreakLines groups them into index ranges, and PopulateMesh aligns those lines in the rect and
 * emits quads. The preferred sizes start from the same shaping, so layout measures with the same
 * advances as drawing when the scales agree. Glyphs are measured in whole pixels at font size
 * times scale and divided by that scale again, which keeps positions in the label's own units.
 * Items and lines are rebuilt on each call; the setters only store a value and mark the mesh and
 * layout stale.
 */
#include "platform/ui/text/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/SpriteSet.h"
#include "platform/ui/text/Utf8.h"

namespace UI {

using Engine::Vector2;

// One shaped piece of the text: a character, an inline sprite or a newline. The glyph stays null
// for sprite tags and newlines, and box can be set with or without a glyph. The advance is already
// divided by the scale.
struct Text::Item {
    char32_t codepoint = 0;
    const GlyphInfo* glyph = nullptr;
    Engine::Sprite* sprite = nullptr;
    bool box = false;
    bool newline = false;
    bool space = false;
    bool ideograph = false;
    float advance = 0.0f;
};

// A half-open range [begin, end) of item indices. The newline that ended a line lies outside the
// range.
struct Text::Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.0f;
};

namespace {

constexpr std::u32string_view kSpriteTag = U"<sprite=";

} // namespace

// ---- values ----

void Text::Changed() {
    // The mesh is marked stale in any state, but the layout only while the label is active in a
    // scene. OnEnable comes through here again, so changes made while disabled still reach the
    // layout.
    SetVerticesDirty();
    if (sceneObject() != nullptr && isActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

void Text::SetText(std::string value) {
    // Setting the same text again costs neither a mesh nor a layout rebuild.
    if (value != _text) {
        _text = std::move(value);
        Changed();
    }
}

void Text::SetFont(Font* value) {
    _font = value;
    // Forgetting the file keeps UsedFont from loading it again when value is null; the default
    // font is used then.
    _fontFile.clear();
    Changed();
}

void Text::SetFontFile(const std::string& file) {
    SetFont(&Engine::World::of(*this).Service<FontService>().Load(file));
    // Must follow SetFont, which clears _fontFile.
    _fontFile = file;
}

void Text::SetFontSize(int value) {
    _fontSize = std::max(value, 1);
    Changed();
}

void Text::SetAlignment(TextAnchor value) {
    _alignment = value;
    Changed();
}

void Text::SetWrapping(bool value) {
    _wrapping = value;
    Changed();
}

SpriteSet* Text::spriteSet() const {
    return _spriteSet.get();
}

void Text::SetSpriteSet(SpriteSet* value) {
    _spriteSet = value;
    Changed();
}

void Text::OnEnable() {
    Changed();
}

void Text::OnDisable() {
    // The layout is told that the label no longer takes part, except while the whole world is
    // being torn down.
    if (!Engine::World::of(*this).isShuttingDown()) {
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

Font& Text::UsedFont() const {
    FontService& fonts = Engine::World::of(*this).Service<FontService>();
    // The authored file is loaded on first use and kept in the mutable _font. The default font is
    // never stored there, so it is asked for anew on each call and _font stays null.
    if (_font == nullptr && !_fontFile.empty()) {
        _font = &fonts.Load(_fontFile);
    }
    return _font != nullptr ? *_font : fonts.defaultFont();
}

float Text::Scale() const {
    const Canvas* own = canvas();
    if (own == nullptr) {
        return 1.0f;
    }
    const float scale = const_cast<Canvas*>(own)->rootCanvas()->scaleFactor();
    // Callers divide by the result, so a zero or negative factor becomes 1.
    return scale > 0.0f ? scale : 1.0f;
}

bool Text::MeshOutdated() const {
    // An exact comparison works because _builtScale is a copy of an earlier BuildScale result. It
    // starts at 0 and BuildScale is always positive, so a label that was never built counts as
    // outdated.
    return BuildScale() != _builtScale;
}

const Engine::Texture2D* Text::mainTexture() const {
    Font& font = UsedFont();
    return font.pageCount() > 0 ? &font.page(0) : nullptr;
}

// ---- shaping and lines ----

std::vector<Text::Item> Text::Shape(float scale) const {
    Font& font = UsedFont();
    // Rounds to a whole pixel size: 14 at scale 1.5 gives 21, and 15 gives 22.5, hence 23.
    // preferredHeight and PopulateMesh repeat this expression, and all three must agree or the
    // line metrics stop matching the glyph advances.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(_fontSize) * scale)));
    const float lineHeight = font.Metrics(pixelSize).lineHeight / scale;
    const std::u32string codepoints = DecodeUtf8(_text);
    std::vector<Item> items;
    items.reserve(codepoints.size());
    for (std::size_t i = 0; i < codepoints.size(); ++i) {
        Item item;
        const char32_t c = codepoints[i];
        item.codepoint = c;
        if (c == U'<' && codepoints.compare(i, kSpriteTag.size(), kSpriteTag) == 0) {
            const std::size_t close = codepoints.find(U'>', i + kSpriteTag.size());
            // A tag without a closing bracket falls through, and its '<' is shaped as an ordinary
            // character.
            if (close != std::u32string::npos) {
                std::string name;
                for (std::size_t k = i + kSpriteTag.size(); k < close; ++k) {
                    // Sprites are looked up by ASCII name; each code point beyond ASCII becomes
                    // one '?'.
                    name.push_back(codepoints[k] < 0x80 ? static_cast<char>(codepoints[k]) : '?');
                }
                Engine::Sprite* sprite = _spriteSet != nullptr ? _spriteSet->Find(name) : nullptr;
                if (sprite == nullptr) {
                    // Shape runs for every measurement and every build, so the set limits the log
                    // to one entry per name and label.
                    if (_reportedSprites.insert(name).second) {
                        Log::Error(
                            Log::Format("Text of '{0}': no sprite '{1}' in its sprite set; it draws as a box",
                                        this->name(), name));
                    }
                    item.box = true;
                    item.advance = lineHeight * 0.6f;
                } else {
                    item.sprite = sprite;
                    const auto& r = sprite->rect();
                    // Keeps the sprite's aspect ratio: a 64 by 32 rect at line height 20 is 40
                    // wide. A rect without height becomes a square instead of dividing by zero.
                    item.advance = r.height > 0.0f ? lineHeight * r.width / r.height : lineHeight;
                }
                item.ideograph = true; // a line may break around an inline sprite
                items.push_back(item);
                // Lands on the '>', and the loop's increment then steps past it.
                i = close;
                continue;
            }
        }
        if (c == U'\n') {
            item.newline = true;
            items.push_back(item);
            continue;
        }
        // U+3000 is the full-width space. It also passes IsIdeograph, but counting as a space
        // keeps it from being boxed or from starting a wrap.
        item.space = c == U' ' || c == U'\t' || c == 0x3000;
        item.ideograph = IsIdeograph(c);
        item.glyph = &font.Glyph(c, pixelSize);
        item.box = !item.glyph->present && !item.space;
        item.advance = item.glyph->advance / scale;
        items.push_back(item);
    }
    return items;
}

// Fills lines greedily and returns at least one, so empty text is still one line high. With items
// 10 wide and maxWidth 45, "ab cd" overflows at 'd': the line ends at index 3, after the space,
// and the new one starts with the 10 of 'c' already counted. Trimming then cuts the first line to
// "ab", width 20.
std::vector<Text::Line> Text::BreakLines(const std::vector<Item>& items, float maxWidth) const {
    std::vector<Line> lines;
    Line line;
    std::size_t lastBreak = 0; // the index a line may start at, after a break opportunity
    auto widthOf = [&](std::size_t begin, std::size_t end) {
        float width = 0.0f;
        for (std::size_t k = begin; k < end; ++k) {
            width += items[k].advance;
        }
        return width;
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.newline) {
            line.end = i;
            lines.push_back(line);
            // The next line starts after the newline, so text that ends in a newline gets an empty
            // last line.
            line = {i + 1, i + 1, 0.0f};
            lastBreak = i + 1;
            continue;
        }
        // Breaking before an ideograph is allowed too.
        if (item.ideograph && i > line.begin) {
            lastBreak = i;
        }
        // Spaces may hang over the edge, since they are trimmed below. Requiring i > line.begin
        // puts at least one item on every line, even when maxWidth is 0. The small tolerance keeps
        // rounding from wrapping text whose rect is exactly its own width.
        if (_wrapping && !item.space && i > line.begin && line.width + item.advance > maxWidth + 0.001f) {
            // Without a break opportunity inside this line the word itself is split before item i.
            const std::size_t breakAt = lastBreak > line.begin ? lastBreak : i;
            line.end = breakAt;
            line.width = widthOf(line.begin, breakAt);
            lines.push_back(line);
            std::size_t next = breakAt;
            while (next < i && items[next].space) {
                ++next;
            }
            line = {next, next, widthOf(next, i)};
            lastBreak = next;
        }
        line.width += item.advance;
        if (item.space || item.ideograph) {
            lastBreak = i + 1;
        }
    }
    line.end = items.size();
    lines.push_back(line);
    // Spaces at the end of a line take no room for alignment.
    for (Line& each : lines) {
        while (each.end > each.begin && items[each.end - 1].space) {
            each.width -= items[each.end - 1].advance;
            --each.end;
        }
    }
    return lines;
}

// Takes the widest stretch between newlines and ignores wrapping. Trailing spaces count here,
// unlike in BreakLines.
float Text::preferredWidth() const {
    const float scale = Scale();
    const std::vector<Item> items = Shape(scale);
    float widest = 0.0f;
    float width = 0.0f;
    for (const Item& item : items) {
        if (item.newline) {
            widest = std::max(widest, width);
            width = 0.0f;
        } else {
            width += item.advance;
        }
    }
    return std::max(widest, width);
}

float Text::preferredHeight() const {
    const float scale = Scale();
    const std::vector<Item> items = Shape(scale);
    const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(_fontSize) * scale)));
    const float lineHeight = UsedFont().Metrics(pixelSize).lineHeight / scale;
    // The height depends on the rect's current width, so the width has to be settled before this
    // is asked.
    const float width = sceneObject() != nullptr ? rectTransform().rect().width : 0.0f;
    return static_cast<float>(BreakLines(items, width).size()) * lineHeight;
}

// ---- triangles ----

void Text::PopulateMesh(MeshBuilder& mesh, const Rect& rect) {
    const float scale = BuildScale();
    // Remembered so that MeshOutdated can tell when the scale has moved on.
    _builtScale = scale;
    Font& font = UsedFont();
    const std::vector<Item> items = Shape(scale);
    const std::vector<Line> lines = BreakLines(items, rect.width);
    _lineCount = static_cast<int>(lines.size());
    const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(_fontSize) * scale)));
    const Font::LineMetrics metrics = font.Metrics(pixelSize);
    const float lineHeight = metrics.lineHeight / scale;
    const float ascender = metrics.ascender / scale;
    const float total = static_cast<float>(lines.size()) * lineHeight;
    // Reads the anchor as a cell of a 3 by 3 grid, row by row from the upper left: 5 is row 1,
    // column 2, the middle right. The arithmetic relies on TextAnchor keeping that order.
    const int anchor = static_cast<int>(_alignment);
    const int row = anchor / 3;
    const int column = anchor % 3;
    float top = rect.y + rect.height;
    if (row == 1) {
        // Centres the block of lines: in a rect at y 0 of height 100, a total of 40 puts the top
        // at 70 and the bottom at 30. Taller text spills equally over both edges.
        top = rect.y + rect.height * 0.5f + total * 0.5f;
    } else if (row == 2) {
        top = rect.y + total;
    }
    const Engine::Color& tint = color();
    // Draws a hollow frame at least one pixel thick. The side bars fit between the top and bottom
    // bars, so a translucent tint is not blended twice at the corners.
    auto box = [&](const Vector2& min, const Vector2& max) {
        mesh.SetTexture(nullptr);
        const float t = std::max(1.0f / scale, (max.y - min.y) * 0.08f);
        mesh.AddQuad(min, {max.x, min.y + t}, {0, 0}, {1, 1}, tint);
        mesh.AddQuad({min.x, max.y - t}, max, {0, 0}, {1, 1}, tint);
        mesh.AddQuad({min.x, min.y + t}, {min.x + t, max.y - t}, {0, 0}, {1, 1}, tint);
        mesh.AddQuad({max.x - t, min.y + t}, {max.x, max.y - t}, {0, 0}, {1, 1}, tint);
    };
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        const float baseline = top - ascender - static_cast<float>(l) * lineHeight;
        float pen = rect.x;
        if (column == 1) {
            pen = rect.x + (rect.width - line.width) * 0.5f;
        } else if (column == 2) {
            pen = rect.x + rect.width - line.width;
        }
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Item& item = items[i];
            if (item.sprite != nullptr) {
                const Engine::Vector4 uv = item.sprite->uv();
                mesh.SetTexture(item.sprite->texture().get());
                // The descender is added, so a negative value puts the sprite's lower edge below
                // the baseline, and the sprite fills the line's full height.
                const float bottom = baseline + metrics.descender / scale;
                mesh.AddQuad({pen, bottom}, {pen + item.advance, bottom + lineHeight}, {uv.x, uv.y},
                             {uv.z, uv.w}, tint);
            } else if (item.box) {
                const float height = ascender * 0.9f;
                box({pen + item.advance * 0.1f, baseline}, {pen + item.advance * 0.9f, baseline + height});
            } else if (item.glyph != nullptr && item.glyph->present && item.glyph->size.x > 0.0f) {
                const GlyphInfo& glyph = *item.glyph;
                // Glyphs of one label may lie on different font pages, so the texture is chosen
                // for each item.
                mesh.SetTexture(&font.page(static_cast<std::size_t>(glyph.page)));
                const Vector2 min(pen + glyph.bearing.x / scale, baseline + glyph.bearing.y / scale);
                mesh.AddQuad(min, min + glyph.size / scale, glyph.uvMin, glyph.uvMax, tint);
            }
            pen += item.advance;
        }
    }
}

} // namespace UI
