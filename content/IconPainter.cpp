/*
 * Describes shapes by signed distance and rasterises them, with smoothed edges, onto a canvas of
 * floating-point colours. The factories in Shapes pair a distance function with a box, and Grown,
 * Union and Minus wrap these in new functions holding copies of the old ones, so a result does not
 * depend on its parts staying alive. Fill scans the box, turns distance into coverage and blends
 * at once, which makes the order of calls the stacking order. ToTexture converts the finished
 * canvas to bytes.
 */
#include "content/IconPainter.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Content {

using Engine::Color;
using Engine::Vector2;

namespace {

// The samples of a pixel: a 4 x 4 grid at the centres of its sixteenths.
constexpr int kSamples = 4;

} // namespace

// Subtracting moves the zero line outwards: a point 3 pixels outside gets 3 - 5 = -2 when grown by
// 5. The box widens equally, or Fill would cut the new rim off.
Shape Shape::Grown(float amount) const {
    auto inner = distance;
    return {[inner, amount](Vector2 p) { return inner(p) - amount; }, low - Vector2(amount),
            high + Vector2(amount)};
}

// The smaller distance is negative where either shape's is, so the result covers both shapes and
// needs the box around both.
Shape Shape::Union(const Shape& other) const {
    auto a = distance;
    auto b = other.distance;
    return {[a, b](Vector2 p) { return std::min(a(p), b(p)); }, glm::min(low, other.low),
            glm::max(high, other.high)};
}

// Negating the other distance swaps its inside and outside. Cutting adds no area, so this shape's
// own box still serves.
Shape Shape::Minus(const Shape& other) const {
    auto a = distance;
    auto b = other.distance;
    return {[a, b](Vector2 p) { return std::max(a(p), -b(p)); }, low, high};
}

namespace Shapes {

Shape Circle(Vector2 centre, float radius) {
    return {[centre, radius](Vector2 p) { return glm::length(p - centre) - radius; },
            centre - Vector2(radius), centre + Vector2(radius)};
}

Shape RoundedRect(Vector2 centre, Vector2 half, float radius, float degrees) {
    const float angle = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // The half-diagonal bounds the rectangle at any angle, so the box needs no turning.
    const float reach = glm::length(half);
    return {[=](Vector2 p) {
                const Vector2 d = p - centre;
                // Into the rectangle's own frame.
                const Vector2 local(c * d.x + s * d.y, -s * d.x + c * d.y);
                // Measures to the rectangle shrunk by radius, then takes radius off again to round
                // the corners. With half {50, 16} and radius 15, the local point (50, 0) gives q =
                // (15, -1) and 15 + 0 - 15 = 0, on the edge.
                const Vector2 q = glm::abs(local) - half + Vector2(radius);
                return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
            },
            centre - Vector2(reach), centre + Vector2(reach)};
}

Shape Capsule(Vector2 a, Vector2 b, float halfWidth) {
    return {[=](Vector2 p) {
                const Vector2 along = b - a;
                // Clamping t to the segment gives the round ends. The floor under the divisor
                // covers a equal to b, where t is 0 and the shape a circle.
                const float t =
                    std::clamp(glm::dot(p - a, along) / std::max(glm::dot(along, along), 1e-6f), 0.0f, 1.0f);
                return glm::length(p - a - along * t) - halfWidth;
            },
            glm::min(a, b) - Vector2(halfWidth), glm::max(a, b) + Vector2(halfWidth)};
}

Shape Polygon(std::vector<Vector2> corners) {
    Vector2 low(1e9f);
    Vector2 high(-1e9f);
    for (const Vector2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {[corners](Vector2 p) {
                float nearest = 1e9f;
                bool inside = false;
                // j trails i and starts at the last corner, which closes the outline. Without
                // corners the loop is skipped and the box stays inverted, so Fill paints nothing.
                for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                    const Vector2 a = corners[j];
                    const Vector2 b = corners[i];
                    const Vector2 edge = b - a;
                    const float t =
                        std::clamp(glm::dot(p - a, edge) / std::max(glm::dot(edge, edge), 1e-6f), 0.0f, 1.0f);
                    nearest = std::min(nearest, glm::length(p - a - edge * t));
                    // Each edge met by a ray to the right flips the answer. Testing both ends with
                    // the same strict comparison counts a corner passed through once and skips
                    // level edges, so b.y - a.y is not zero in the division.
                    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * edge.x) {
                        inside = !inside;
                    }
                }
                return inside ? -nearest : nearest;
            },
            low, high};
}

Shape Ellipse(Vector2 centre, Vector2 half) {
    return {[=](Vector2 p) {
                const Vector2 d = (p - centre) / half;
                const float k = glm::length(d);
                // The scaled distance, measured in pixels along the smaller axis.
                return (k - 1.0f) * std::min(half.x, half.y);
            },
            centre - half, centre + half};
}

} // namespace Shapes

IconPainter::IconPainter(int width, int height)
    : _width(width)
    , _height(height)
    , _pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color::clear()) {}

void IconPainter::Fill(const Shape& shape, const Color& color, Vector2 offset) {
    // The box gets a pixel of margin and is cut to the canvas; a shape wholly outside leaves an
    // empty range.
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.low.x + offset.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.low.y + offset.y)) - 1);
    const int x1 = std::min(_width - 1, static_cast<int>(std::ceil(shape.high.x + offset.x)) + 1);
    const int y1 = std::min(_height - 1, static_cast<int>(std::ceil(shape.high.y + offset.y)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vector2 centre =
                Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - offset;
            const float d = shape.distance(centre);
            float coverage = 0.0f;
            // A pixel's corners lie about 0.707 from its centre, so from 0.75 on the centre alone
            // decides. Nearer the edge, samples sit 0.125 and 0.375 either side of the centre on
            // both axes; 8 of 16 inside give 0.5.
            if (d <= -0.75f) {
                coverage = 1.0f;
            } else if (d < 0.75f) {
                int inside = 0;
                for (int sy = 0; sy < kSamples; ++sy) {
                    for (int sx = 0; sx < kSamples; ++sx) {
                        const Vector2 at = centre +
                                           (Vector2(static_cast<float>(sx), static_cast<float>(sy)) + 0.5f) /
                                               static_cast<float>(kSamples) -
                                           Vector2(0.5f);
                        inside += shape.distance(at) < 0.0f ? 1 : 0;
                    }
                }
                coverage = static_cast<float>(inside) / static_cast<float>(kSamples * kSamples);
            }
            if (coverage <= 0.0f) {
                continue;
            }
            Color& pixel = _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                                   static_cast<std::size_t>(x)];
            // The shape over the pixel ("over" with straight alpha).
            const float a = color.a * coverage;
            const float out = a + pixel.a * (1.0f - a);
            // A transparent colour over a transparent pixel would divide by zero below.
            if (out <= 0.0f) {
                continue;
            }
            // Dividing by out undoes the weighting by alpha: an opaque red at half coverage over a
            // pixel of alpha 0 stays full red, with alpha 0.5.
            pixel = {(color.r * a + pixel.r * pixel.a * (1.0f - a)) / out,
                     (color.g * a + pixel.g * pixel.a * (1.0f - a)) / out,
                     (color.b * a + pixel.b * pixel.a * (1.0f - a)) / out, out};
        }
    }
}

Color IconPainter::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return Color::clear();
    }
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                   static_cast<std::size_t>(x)];
}

std::unique_ptr<Engine::Texture2D> IconPainter::ToTexture() const {
    auto texture = std::make_unique<Engine::Texture2D>(_width, _height);
    std::vector<std::uint8_t>& bytes = texture->mutablePixels();
    for (std::size_t i = 0; i < _pixels.size(); ++i) {
        const Color& pixel = _pixels[i];
        const float channels[4] = {pixel.r, pixel.g, pixel.b, pixel.a};
        for (std::size_t c = 0; c < 4; ++c) {
            // Clamping first keeps the cast within a byte; 0.5 gives 127.5, which rounds to 128.
            bytes[i * 4 + c] =
                static_cast<std::uint8_t>(std::lround(std::clamp(channels[c], 0.0f, 1.0f) * 255.0f));
        }
    }
    texture->Apply();
    return texture;
}

} // namespace Content
