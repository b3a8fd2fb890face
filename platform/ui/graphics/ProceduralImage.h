#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/ui/draw/Shape.h"
#include "platform/ui/graphics/Graphic.h"

namespace UI {

// A rounded rect or a circle drawn without a texture: the renderer shades it from its signed
// distance (DrawMode::Shape), so its edges stay smooth at any size. A rounded rect fills the image's
// rect, its corners rounded by radius; a circle of radius sits at the rect's centre. strokeWidth
// above 0 draws only a band that wide inside the outline; falloff softens the edges over that
// distance. Pointers hit it where it covers anything. Non-finite values are refused.
class ProceduralImage final : public Graphic {
public:
    using Kind = Shape::Kind;

    Kind shape() const { return _shape; }
    void SetShape(Kind value);
    float radius() const { return _radius; }
    void SetRadius(float value);
    float strokeWidth() const { return _strokeWidth; }
    void SetStrokeWidth(float value);
    float falloff() const { return _falloff; }
    void SetFalloff(float value);

    // The shape as drawn for the current rect, about the rect's centre.
    Shape ShapeFor(const Rect& rect) const;
    // The coverage at a point of the image's rect space (what the renderer draws there, 0..1).
    float CoverageAt(const Engine::Vector2& localPoint) const;

    const Shape* drawShape() const override;
    bool IsRaycastLocationValid(const Engine::Vector2& localPoint) const override;

    static void Describe(Engine::ClassInfo<ProceduralImage, Graphic>& c);

protected:
    void PopulateMesh(MeshBuilder& mesh, const Rect& rect) override;

private:
    bool Accept(float value, const char* field) const;

    Kind _shape = Kind::RoundedRect;
    float _radius = 10.0f;
    float _strokeWidth = 0.0f;
    float _falloff = 0.0f;
    mutable Shape _drawn;
};

} // namespace UI
