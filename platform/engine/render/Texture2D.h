#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math/Color.h"

namespace Engine {

// An image in memory: width x height pixels of 8-bit RGBA, row 0 at the bottom. The renderer uploads
// it when its revision changes; headless runs only keep the pixels.
class Texture2D {
public:
    Texture2D(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    // Changes the size; the pixels become transparent black.
    void Reinitialize(int width, int height);

    // Outside the image: clamped to the nearest edge pixel.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    const std::vector<std::uint8_t>& pixels() const { return _pixels; }
    std::vector<std::uint8_t>& mutablePixels() { return _pixels; }

    // Counts the changes handed to the renderer (Apply); starts at 1.
    std::uint64_t revision() const { return _revision; }
    void Apply() { ++_revision; }

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
    std::uint64_t _revision = 1;
};

} // namespace Engine
