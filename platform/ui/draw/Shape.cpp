/*
 * Computes a signed distance to a circle or rounded rect, optionally reduced to a band, and turns
 * it into coverage.
 */
#include "platform/ui/draw/Shape.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace UI {

float ShapeDistance(const Shape& shape, const Engine::Vector2& point) {
    float distance = 0.0f;
    if (shape.kind == Shape::Kind::Circle) {
        distance = glm::length(point) - std::max(shape.radius, 0.0f);
    } else {
        const Engine::Vector2 half = glm::max(shape.halfSize, Engine::Vector2(0.0f));
        const float radius = std::clamp(shape.radius, 0.0f, std::min(half.x, half.y));
        // Folds the point into one quadrant and measures from the rect shrunk by the radius. With
        // half size (10, 5) and radius 2, the point (13, 0) gives q = (5, -3) and a distance of 5
        // - 2 = 3.
        const Engine::Vector2 q = glm::abs(point) - half + Engine::Vector2(radius);
        distance =
            glm::length(glm::max(q, Engine::Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    }
    if (shape.stroke > 0.0f) {
        // With a stroke of 2, a depth of -5 becomes 3, in the hole, while -1 stays -1, in the
        // band.
        distance = std::max(distance, -distance - shape.stroke);
    }
    return distance;
}

float ShapeCoverage(const Shape& shape, const Engine::Vector2& point) {
    const float distance = ShapeDistance(shape, point);
    if (distance <= 0.0f) {
        return 1.0f;
    }
    if (shape.falloff <= 0.0f) {
        return 0.0f;
    }
    return std::clamp(1.0f - distance / shape.falloff, 0.0f, 1.0f);
}

} // namespace UI
