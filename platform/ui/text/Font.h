#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/render/Texture2D.h"
#include "platform/ui/rect/RectTransform.h"

namespace UI {

// One rasterised glyph of a font at one pixel size.
struct GlyphInfo {
    // False when the font has no such glyph (or did not load): draw a box instead.
    bool present = false;
    // The atlas page and the glyph's rect on it in texture coordinates (0..1).
    int page = 0;
    Engine::Vector2 uvMin{0.0f};
    Engine::Vector2 uvMax{0.0f};
    // Bitmap size and placement from the pen on the baseline, in pixels (y up).
    Engine::Vector2 size{0.0f};
    Engine::Vector2 bearing{0.0f};
    float advance = 0.0f;
};

// A font file, rasterised through FreeType into atlas pages on demand: each glyph once per pixel
// size. Coverage is the alpha of white pixels. A page records the rects written since the renderer
// last took them.
class Font {
public:
    struct LineMetrics {
        float ascender = 0.0f;
        float descender = 0.0f; // negative below the baseline
        float lineHeight = 0.0f;
    };

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& file() const { return _file; }
    // False when the file did not load; every character then draws as a box.
    bool loaded() const { return _face != nullptr; }

    // The glyph of a code point at a pixel size (rasterised now when new). A glyph the font lacks is
    // logged once per code point.
    const GlyphInfo& Glyph(char32_t codepoint, int pixelSize);
    LineMetrics Metrics(int pixelSize);

    std::size_t pageCount() const { return _pages.size(); }
    const Engine::Texture2D& page(std::size_t index) const { return *_pages[index].texture; }
    // The rects of the page written since the last call, and forgets them.
    std::vector<Rect> TakeDirtyRects(std::size_t index);
    std::size_t glyphCount() const { return _glyphs.size(); }

    static constexpr int kPageSize = 1024;
    // Every page has an opaque white block of this many pixels a side at (1, 1); whiteUv is its centre.
    static constexpr int kWhiteBlock = 3;
    static Engine::Vector2 whiteUv() {
        constexpr float at = (1.0f + kWhiteBlock * 0.5f) / static_cast<float>(kPageSize);
        return {at, at};
    }

private:
    friend class FontService;
    Font(void* library, std::string file);

    struct Page {
        std::unique_ptr<Engine::Texture2D> texture;
        int shelfY = 0;
        int shelfHeight = 0;
        int penX = 0;
        std::vector<Rect> dirty;
    };
    bool SelectSize(int pixelSize);
    bool Place(int width, int height, int& page, int& x, int& y);

    std::string _file;
    void* _face = nullptr; // FT_Face
    int _selectedSize = 0;
    std::map<std::pair<int, char32_t>, GlyphInfo> _glyphs;
    std::map<int, LineMetrics> _metrics;
    std::set<char32_t> _reportedMissing;
    std::vector<Page> _pages;
};

// The fonts of one world (a world service): the FreeType library, the fonts by file (each loaded
// once; a file that does not load is an error naming it, once), and the default font named in the
// UI settings (platform/ui/settings/ui.json).
class FontService {
public:
    FontService();
    ~FontService();
    FontService(const FontService&) = delete;
    FontService& operator=(const FontService&) = delete;

    Font& Load(const std::string& file);
    Font& defaultFont();
    const std::string& defaultFontFile() const { return _defaultFile; }
    // Whether the texture is an atlas page of a loaded font (each has the white block).
    bool IsAtlasPage(const Engine::Texture2D* texture) const;
    // The first page of a loaded font, or nullptr while no font has any.
    const Engine::Texture2D* AnyAtlasPage() const;

private:
    void* _library = nullptr; // FT_Library
    std::map<std::string, std::unique_ptr<Font>> _fonts;
    std::string _defaultFile;
    // The default font once loaded (fonts stay loaded while the service lives).
    Font* _defaultFont = nullptr;
};

} // namespace UI
