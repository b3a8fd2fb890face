#pragma once

#include "platform/engine/math/Vector.h"

namespace UI {

// A shape drawn from its signed distance instead of a texture: the renderer shades each pixel of a
// command in DrawMode::Shape by ShapeCoverage at the pixel's uv, which holds the point relative to
// the shape's centre in canvas units. Every parameter is in canvas units.
struct Shape {
    enum class Kind {
        // A rect of halfSize about the centre with corners rounded by radius (at most half its
        // shorter side).
        RoundedRect = 0,
        // A circle of radius about the centre.
        Circle = 1,
    };
    Kind kind = Kind::RoundedRect;
    Engine::Vector2 halfSize{0.0f};
    float radius = 0.0f;
    // 0 fills the shape; above 0 only a band this wide inside the outline is drawn.
    float stroke = 0.0f;
    // How far coverage fades from 1 to 0 past the edges (outwards, and into the hole of a stroke); 0
    // gives hard edges.
    float falloff = 0.0f;

    bool operator==(const Shape&) const = default;
};

// The signed distance from the shape's outline (negative inside): for a stroke, from the band.
float ShapeDistance(const Shape& shape, const Engine::Vector2& point);

// How much of the colour the shape lets through at the point: 1 inside, fading linearly to 0 over
// the falloff outside; the same sum the renderer's shader does, so it can be checked headless.
float ShapeCoverage(const Shape& shape, const Engine::Vector2& point);

} // namespace UI
