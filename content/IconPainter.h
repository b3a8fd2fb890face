#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/render/Texture2D.h"

#include <functional>
#include <memory>
#include <vector>

namespace Content {

// A shape to paint: its signed distance in pixels at a point (negative inside), and the box beyond
// which it paints nothing.
struct Shape {
    std::function<float(Engine::Vector2)> distance;
    Engine::Vector2 low{0.0f};
    Engine::Vector2 high{0.0f};

    // The same shape grown outwards by `amount` pixels (an outline drawn under it).
    Shape Grown(float amount) const;
    // The points in both shapes, or in this one and not in the other.
    Shape Union(const Shape& other) const;
    Shape Minus(const Shape& other) const;
};

namespace Shapes {
Shape Circle(Engine::Vector2 centre, float radius);
// A rectangle of half-size `half` about its centre, its corners rounded by `radius`, turned by `degrees`.
Shape RoundedRect(Engine::Vector2 centre, Engine::Vector2 half, float radius, float degrees = 0.0f);
// A line from a to b of the given half-width with round ends.
Shape Capsule(Engine::Vector2 a, Engine::Vector2 b, float halfWidth);
// A polygon (convex or not, corners in order either way round).
Shape Polygon(std::vector<Engine::Vector2> corners);
// An ellipse of half-axes `half` about its centre (an approximate distance, exact on the axes).
Shape Ellipse(Engine::Vector2 centre, Engine::Vector2 half);
} // namespace Shapes

// Paints icons on an RGBA canvas, x to the right and y up from the lower left (as textures keep their
// rows): each shape covers each pixel by the part of the pixel inside it, measured on 4 x 4 samples
// near its edge, and is laid over what is there by that coverage.
class IconPainter {
public:
    IconPainter(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    // Paints the shape, moved by the offset (the corner of an icon's cell).
    void Fill(const Shape& shape, const Engine::Color& color, Engine::Vector2 offset = Engine::Vector2(0.0f));
    // Premultiplied-free RGBA of a pixel.
    Engine::Color Pixel(int x, int y) const;

    // The canvas as a texture (8 bits a channel, rounded).
    std::unique_ptr<Engine::Texture2D> ToTexture() const;

private:
    int _width;
    int _height;
    std::vector<Engine::Color> _pixels;
};

} // namespace Content
