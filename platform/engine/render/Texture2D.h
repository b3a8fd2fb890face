#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/app/Screen.h"
#include "platform/engine/assets/Asset.h"
#include "platform/engine/math/Color.h"

namespace Engine {

class Sprite;

// An image in memory: width x height pixels of 8-bit RGBA, row 0 at the bottom. The renderer uploads
// it when its revision changes; headless runs only keep the pixels. Loaded from ".png" files (it
// then also holds a sprite over the whole image, which loading the file as a Sprite gives) or made
// in code.
class Texture2D : public Asset {
public:
    // Neither side of an image may be longer than this.
    static constexpr int kMaxSize = 8192;

    Texture2D();
    // A size out of 0..kMaxSize makes an empty texture, with an error.
    Texture2D(int width, int height);
    // Every pixel the fill colour (written once: a large image is not cleared first).
    Texture2D(int width, int height, const Color& fill);
    ~Texture2D() override;

    int width() const { return _width; }
    int height() const { return _height; }
    // Changes the size; the pixels become transparent black. A side out of 0..kMaxSize is refused
    // with an error (false) and the texture stays as it was.
    bool Reinitialize(int width, int height);

    // Outside the image: clamped to the nearest edge pixel (clear for an empty texture).
    Color GetPixel(int x, int y) const;
    // Outside the image: nothing.
    void SetPixel(int x, int y, const Color& color);
    // Every pixel, row by row from the bottom.
    std::vector<Color> GetPixels() const;
    // Exactly width x height colours, row by row from the bottom; another count is refused with an
    // error.
    void SetPixels(const std::vector<Color>& colors);
    const std::vector<std::uint8_t>& pixels() const { return _pixels; }
    std::vector<std::uint8_t>& mutablePixels() { return _pixels; }

    // Copies the source rect (pixels from the lower left) of the active render texture's pixels (what
    // the renderer last drew into it) to (destX, destY) here; what falls outside either image is left
    // out. Without an active render texture it logs an error and copies nothing.
    void ReadPixels(const ScreenRect& source, int destX, int destY);

    // Replaces the size and pixels with the PNG image in data; on failure (not a PNG, truncated, too
    // large) returns false with the reason in error and leaves the texture as it was.
    bool LoadImage(std::span<const std::uint8_t> data, std::string* error = nullptr);
    // The image as a PNG file's bytes (empty for an empty texture).
    std::vector<std::uint8_t> EncodeToPNG() const;

    // Counts the changes handed to the renderer (Apply and the calls that replace the image); starts
    // at 1.
    std::uint64_t revision() const { return _revision; }
    void Apply() { ++_revision; }

    // A magenta and black checker that stands in for an image that could not be read.
    static std::unique_ptr<Texture2D> MakeMissing();
    // Whether this texture stands in for an unreadable image.
    bool isMissing() const { return _missing; }

    // The sprite over the whole image (centre pivot, 100 pixels per unit), made on first use.
    Sprite& wholeSprite();
    Asset* PartOfType(std::type_index type) override;

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
    std::uint64_t _revision = 1;
    bool _missing = false;
    std::unique_ptr<Sprite> _wholeSprite;
};

} // namespace Engine
