/*
 * Describes a rounded rect or circle as a Shape and supplies a quad large enough for the renderer
 * to shade it on. ShapeFor is the single source of that description, so the quad, the drawn shape
 * and the hit test agree for the same rect and fields.
 */
#include "platform/ui/graphics/ProceduralImage.h"

#include <cmath>

#include "platform/log/Log.h"

namespace UI {

using Engine::Vector2;

// On refusal the setter leaves both the old value and the built triangles as they were.
bool ProceduralImage::Accept(float value, const char* field) const {
    if (std::isfinite(value)) {
        return true;
    }
    Log::Error(Log::Format("ProceduralImage of '{0}': {1} must be finite", name(), field));
    return false;
}

void ProceduralImage::SetShape(Kind value) {
    _shape = value;
    SetVerticesDirty();
}

void ProceduralImage::SetRadius(float value) {
    if (Accept(value, "radius")) {
        _radius = value;
        SetVerticesDirty();
    }
}

void ProceduralImage::SetStrokeWidth(float value) {
    if (Accept(value, "strokeWidth")) {
        _strokeWidth = value;
        SetVerticesDirty();
    }
}

void ProceduralImage::SetFalloff(float value) {
    if (Accept(value, "falloff")) {
        _falloff = value;
        SetVerticesDirty();
    }
}

Shape ProceduralImage::ShapeFor(const Rect& rect) const {
    Shape shape;
    shape.kind = _shape;
    shape.halfSize = rect.size() * 0.5f;
    shape.radius = _radius;
    shape.stroke = _strokeWidth;
    shape.falloff = _falloff;
    return shape;
}

float ProceduralImage::CoverageAt(const Vector2& localPoint) const {
    const Rect rect = rectTransform().rect();
    return ShapeCoverage(ShapeFor(rect), localPoint - rect.center());
}

// The returned pointer refers to a member of this image, and the next call overwrites what it
// points to.
const Shape* ProceduralImage::drawShape() const {
    _drawn = ShapeFor(rectTransform().rect());
    return &_drawn;
}

bool ProceduralImage::IsRaycastLocationValid(const Vector2& localPoint) const {
    return CoverageAt(localPoint) > 0.0f;
}

// Grows the quad by the falloff so the soft edge has room: a 100 by 40 rounded rect with falloff 4
// gets half extents of 54 by 24. A circle takes its size from the radius and ignores the rect's
// size.
void ProceduralImage::PopulateMesh(MeshBuilder& mesh, const Rect& rect) {
    const Shape shape = ShapeFor(rect);
    const float reach = std::max(shape.falloff, 0.0f);
    const Vector2 half = shape.kind == Kind::Circle ? Vector2(std::max(shape.radius, 0.0f) + reach)
                                                    : glm::max(shape.halfSize, Vector2(0.0f)) + reach;
    if (half.x <= 0.0f || half.y <= 0.0f) {
        return;
    }
    // The uvs carry the point relative to the shape's centre, for the renderer's distance sum.
    const Vector2 centre = rect.center();
    mesh.AddQuad(centre - half, centre + half, -half, half, color());
}

} // namespace UI
