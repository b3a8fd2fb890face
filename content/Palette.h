#pragma once

#include "platform/engine/math/Color.h"

#include <cstdint>

namespace Content {

// The colour of a hex code 0xRRGGBB, opaque.
constexpr Engine::Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// The game's palette: every made mesh, icon and the castaway's materials take their colours from here.
namespace Palette {

constexpr Engine::Color SeaDeep = Hex(0x2BB3C0);
constexpr Engine::Color SeaCrest = Hex(0x7FE0E0);
constexpr Engine::Color Plank = Hex(0xC68B4E);
constexpr Engine::Color Leaves = Hex(0x5DBB4A);
constexpr Engine::Color Sand = Hex(0xF2D69A);
constexpr Engine::Color Carrot = Hex(0xF28C28);
constexpr Engine::Color Shark = Hex(0x6F7F8F);
constexpr Engine::Color Shirt = Hex(0xE94F37);
constexpr Engine::Color Helper = Hex(0xF6AE2D);
constexpr Engine::Color Coin = Hex(0xFFC83D);
constexpr Engine::Color Gem = Hex(0x3FC6E8);

// Shades that go with them.
constexpr Engine::Color Bark = Hex(0x8A5A32);
constexpr Engine::Color Heartwood = Hex(0xE0B07A);
constexpr Engine::Color Cloud = Hex(0xFFFFFF);
constexpr Engine::Color CloudShade = Hex(0xDDEFF5);
constexpr Engine::Color Outline = Hex(0x3B2A1E);
constexpr Engine::Color Steel = Hex(0xB8C2CC);

// Colour scaled by factor (alpha kept), each channel held within [0, 1].
Engine::Color Shade(const Engine::Color& color, float factor);
// The colour with another alpha (the sway weight of a vertex).
Engine::Color WithAlpha(const Engine::Color& color, float alpha);

} // namespace Palette

} // namespace Content
