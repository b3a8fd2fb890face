/*
 * Turns font files into glyph bitmaps on shared atlas pages and keeps the measurements that text
 * layout needs. FontService holds one Font per file; Glyph answers from its cache or else selects
 * the size, renders through FreeType, finds room with Place and copies the coverage in. Each write
 * is noted as a dirty rect until TakeDirtyRects hands it out. A face has one selected size at a
 * time, so Metrics and Glyph both go through SelectSize before reading from it. When a font or
 * glyph is unusable, callers get estimated measurements instead of a failure.
 */
#include "platform/ui/text/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace UI {

namespace {

// The header stores the face as void*, which keeps FreeType's types out of everything that
// includes it.
FT_Face FaceOf(void* face) {
    return static_cast<FT_Face>(face);
}

// Pads to at least four hex digits, so 0x41 becomes U+0041. Even eight digits need only 11 bytes
// with the prefix and the terminator.
std::string CodepointText(char32_t codepoint) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(codepoint));
    return buffer;
}

std::string ReadDefaultFontFile() {
    const char* fallback = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    std::ifstream in(OV_UI_SETTINGS_FILE);
    if (!in) {
        Log::Error(Log::Format("UI settings '{0}' could not be read", OV_UI_SETTINGS_FILE));
        return fallback;
    }
    // With exceptions turned off, malformed JSON yields a discarded value. That is no object, so
    // it takes the same path as a missing key.
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    if (!settings.is_object() || !settings.contains("defaultFont") || !settings["defaultFont"].is_string()) {
        Log::Error(Log::Format("UI settings '{0}' name no default font", OV_UI_SETTINGS_FILE));
        return fallback;
    }
    return settings["defaultFont"].get<std::string>();
}

} // namespace

// ---- fonts ----

Font::Font(void* library, std::string file)
    : _file(std::move(file)) {
    FT_Face face = nullptr;
    // Index 0 picks the first face, which matters for collections that hold several. On failure
    // the face stays null and every later call takes its fallback path.
    if (FT_New_Face(static_cast<FT_Library>(library), _file.c_str(), 0, &face) != 0) {
        Log::Error(Log::Format("Font file '{0}' could not be loaded; its labels draw boxes", _file));
        return;
    }
    _face = face;
}

Font::~Font() {
    if (_face != nullptr) {
        FT_Done_Face(FaceOf(_face));
    }
}

// Returns false without a face or when FreeType refuses the size. The remembered size changes only
// on success, so a refused size is tried again next time.
bool Font::SelectSize(int pixelSize) {
    if (_face == nullptr) {
        return false;
    }
    if (_selectedSize != pixelSize) {
        if (FT_Set_Pixel_Sizes(FaceOf(_face), 0, static_cast<FT_UInt>(pixelSize)) != 0) {
            return false;
        }
        _selectedSize = pixelSize;
    }
    return true;
}

Font::LineMetrics Font::Metrics(int pixelSize) {
    // Clamped before the lookup, so zero and negative sizes share the entry of size 1.
    pixelSize = std::max(pixelSize, 1);
    if (auto found = _metrics.find(pixelSize); found != _metrics.end()) {
        return found->second;
    }
    LineMetrics metrics;
    if (SelectSize(pixelSize)) {
        const FT_Size_Metrics& size = FaceOf(_face)->size->metrics;
        // FreeType gives these in 1/64 pixel, so 640 means 10 pixels.
        metrics.ascender = static_cast<float>(size.ascender) / 64.0f;
        metrics.descender = static_cast<float>(size.descender) / 64.0f;
        metrics.lineHeight = static_cast<float>(size.height) / 64.0f;
    } else {
        // Estimates for a font that cannot be used: at size 20 the ascender is 16, the descender
        // -4 and the line height 24. They are cached like real ones.
        metrics.ascender = static_cast<float>(pixelSize) * 0.8f;
        metrics.descender = -static_cast<float>(pixelSize) * 0.2f;
        metrics.lineHeight = static_cast<float>(pixelSize) * 1.2f;
    }
    _metrics[pixelSize] = metrics;
    return metrics;
}

// Packs bitmaps in rows, called shelves. Each page has one open shelf that fills from left to
// right and is as tall as its tallest glyph; a glyph that does not fit in the width opens the next
// shelf above it.
bool Font::Place(int width, int height, int& page, int& x, int& y) {
    // At x = 1 a width of 1022 already reaches 1 + 1022 + 1 = 1024, the page's side.
    if (width > kPageSize - 2 || height > kPageSize - 2) {
        return false;
    }
    for (std::size_t index = 0;; ++index) {
        // Reached only when no existing page had room.
        if (index == _pages.size()) {
            Page fresh;
            // White everywhere; the glyphs write their coverage into alpha.
            fresh.texture =
                std::make_unique<Engine::Texture2D>(kPageSize, kPageSize, Engine::Color(1, 1, 1, 0));
            auto& pixels = fresh.texture->mutablePixels();
            // An opaque white block in the corner: what plain (untextured) UI draws with, so that it
            // batches with the text on the page.
            for (int row = 1; row <= kWhiteBlock; ++row) {
                for (int column = 1; column <= kWhiteBlock; ++column) {
                    pixels[(static_cast<std::size_t>(row) * kPageSize + static_cast<std::size_t>(column)) *
                               4 +
                           3] = 255;
                }
            }
            fresh.dirty.push_back(Rect{1, 1, kWhiteBlock, kWhiteBlock});
            fresh.shelfY = 1;
            // The block covers columns 1 to 3 and column 4 stays empty, so the first glyph starts
            // at 5. The block counts as the first item on the first shelf.
            fresh.penX = kWhiteBlock + 2;
            fresh.shelfHeight = kWhiteBlock;
            _pages.push_back(std::move(fresh));
        }
        // Taken after the push_back above, which may move the pages in memory.
        Page& candidate = _pages[index];
        if (candidate.penX + width + 1 > kPageSize) {
            candidate.shelfY += candidate.shelfHeight + 1;
            candidate.shelfHeight = 0;
            candidate.penX = 1;
        }
        if (candidate.shelfY + height + 1 > kPageSize) {
            continue;
        }
        page = static_cast<int>(index);
        x = candidate.penX;
        y = candidate.shelfY;
        // The extra pixel keeps neighbouring glyphs apart.
        candidate.penX += width + 1;
        candidate.shelfHeight = std::max(candidate.shelfHeight, height);
        return true;
    }
}

// The returned reference stays valid while further glyphs are added, since a std::map does not
// move its entries.
const GlyphInfo& Font::Glyph(char32_t codepoint, int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    const auto key = std::make_pair(pixelSize, codepoint);
    if (auto found = _glyphs.find(key); found != _glyphs.end()) {
        return found->second;
    }
    GlyphInfo info;
    // Measurements of the box, kept unless rendering succeeds: at size 20 an advance of 12 and a
    // size of 10 x 14.
    info.advance = static_cast<float>(pixelSize) * 0.6f;
    info.size = {static_cast<float>(pixelSize) * 0.5f, static_cast<float>(pixelSize) * 0.7f};
    const FT_UInt index = _face != nullptr ? FT_Get_Char_Index(FaceOf(_face), codepoint) : 0;
    // The set is keyed by code point alone, so a second size does not log again. A font without a
    // face skips this, as its constructor has already reported it.
    if (_face != nullptr && index == 0 && _reportedMissing.insert(codepoint).second) {
        Log::Error(Log::Format("Font '{0}' has no glyph for {1}; it draws as a box", _file,
                               CodepointText(codepoint)));
    }
    if (index != 0 && SelectSize(pixelSize) && FT_Load_Glyph(FaceOf(_face), index, FT_LOAD_RENDER) == 0) {
        const FT_GlyphSlot slot = FaceOf(_face)->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        const int width = static_cast<int>(bitmap.width);
        const int rows = static_cast<int>(bitmap.rows);
        int page = 0;
        int x = 0;
        int y = 0;
        // A glyph without ink, such as a space, has an empty bitmap but still passes here and so
        // gets its true advance.
        if (Place(width, rows, page, x, y)) {
            Page& target = _pages[static_cast<std::size_t>(page)];
            auto& pixels = target.texture->mutablePixels();
            // With y = 5 and 10 rows, r = 0 is written to atlas row 14 and r = 9 to row 5.
            for (int r = 0; r < rows; ++r) {
                // FreeType rows run top down; the atlas's row 0 is at the bottom.
                const int atlasRow = y + rows - 1 - r;
                for (int c = 0; c < width; ++c) {
                    const std::uint8_t coverage = bitmap.buffer[r * bitmap.pitch + c];
                    const std::size_t at =
                        (static_cast<std::size_t>(atlasRow) * kPageSize + static_cast<std::size_t>(x + c)) *
                        4;
                    // Only the fourth byte changes; the colour stays the white that the page was
                    // created with.
                    pixels[at + 3] = coverage;
                }
            }
            target.texture->Apply();
            target.dirty.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                                    static_cast<float>(rows)});
            const auto page_size = static_cast<float>(kPageSize);
            info.present = true;
            info.page = page;
            info.uvMin = {static_cast<float>(x) / page_size, static_cast<float>(y) / page_size};
            info.uvMax = {static_cast<float>(x + width) / page_size,
                          static_cast<float>(y + rows) / page_size};
            info.size = {static_cast<float>(width), static_cast<float>(rows)};
            // The vertical part is the bitmap's bottom edge relative to the baseline: a top of 12
            // with 15 rows gives -3, so the glyph reaches 3 pixels below it.
            info.bearing = {static_cast<float>(slot->bitmap_left),
                            static_cast<float>(slot->bitmap_top - rows)};
            info.advance = static_cast<float>(slot->advance.x) / 64.0f;
        }
    }
    // Boxes are cached too, so a glyph that failed is not tried again at this size.
    return _glyphs.emplace(key, info).first->second;
}

// The swap leaves the page's list empty, so each rect is handed out once. The index must be below
// pageCount().
std::vector<Rect> Font::TakeDirtyRects(std::size_t index) {
    std::vector<Rect> taken;
    taken.swap(_pages[index].dirty);
    return taken;
}

// ---- the service ----

FontService::FontService()
    : _defaultFile(ReadDefaultFontFile()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        // Without the library no font can be loaded at all, so this throws, whereas a bad font
        // file is only logged.
        throw std::runtime_error("FreeType could not be initialised");
    }
    _library = library;
}

FontService::~FontService() {
    // Each font's destructor releases its face, which must happen while the library still exists.
    // Left to member destruction, the fonts would go after FT_Done_FreeType.
    _fonts.clear();
    FT_Done_FreeType(static_cast<FT_Library>(_library));
}

// Fonts are held by pointer and stay until the service ends, so the reference remains valid. A
// font that failed to load is kept as well, so its file is not opened again.
Font& FontService::Load(const std::string& file) {
    auto found = _fonts.find(file);
    if (found == _fonts.end()) {
        found = _fonts.emplace(file, std::unique_ptr<Font>(new Font(_library, file))).first;
    }
    return *found->second;
}

bool FontService::IsAtlasPage(const Engine::Texture2D* texture) const {
    for (const auto& [file, font] : _fonts) {
        for (const Font::Page& page : font->_pages) {
            if (page.texture.get() == texture) {
                return true;
            }
        }
    }
    return false;
}

// Goes through the fonts in order of file name. A page exists only once a glyph has needed room,
// so loading a font is not enough.
const Engine::Texture2D* FontService::AnyAtlasPage() const {
    for (const auto& [file, font] : _fonts) {
        if (!font->_pages.empty()) {
            return font->_pages.front().texture.get();
        }
    }
    return nullptr;
}

// Loads on first use, so a world that never asks for the default font does not open its file.
Font& FontService::defaultFont() {
    if (_defaultFont == nullptr) {
        _defaultFont = &Load(_defaultFile);
    }
    return *_defaultFont;
}

} // namespace UI
