#include "platform/engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

} // namespace

Texture2D::Texture2D(int width, int height) {
    Reinitialize(width, height);
}

void Texture2D::Reinitialize(int width, int height) {
    _width = std::max(width, 0);
    _height = std::max(height, 0);
    _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4, 0);
    ++_revision;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (_width == 0 || _height == 0) {
        return Color::clear();
    }
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + x) * 4;
    return {_pixels[at] / 255.0f, _pixels[at + 1] / 255.0f, _pixels[at + 2] / 255.0f,
            _pixels[at + 3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + x) * 4;
    _pixels[at] = ToByte(color.r);
    _pixels[at + 1] = ToByte(color.g);
    _pixels[at + 2] = ToByte(color.b);
    _pixels[at + 3] = ToByte(color.a);
}

} // namespace Engine
