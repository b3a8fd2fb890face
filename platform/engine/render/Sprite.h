#pragma once

#include <memory>

#include "platform/engine/assets/Asset.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/render/Texture2D.h"

namespace Engine {

// A part of a texture drawn as an image: its rect in texture pixels (from the lower left), its pivot
// (0..1 of the rect) and how many of its pixels make one world unit.
class Sprite : public Asset {
public:
    struct PixelRect {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };

    Sprite() = default;
    Sprite(std::shared_ptr<Texture2D> texture, PixelRect rect, Vector2 pivot = Vector2(0.5f),
           float pixelsPerUnit = 100.0f);
    // A sprite over the whole texture, pivot at its centre, 100 pixels per unit.
    static std::unique_ptr<Sprite> WholeTexture(std::shared_ptr<Texture2D> texture);

    const std::shared_ptr<Texture2D>& texture() const { return _texture; }
    const PixelRect& rect() const { return _rect; }
    const Vector2& pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    // The rect in texture coordinates 0..1: lower-left (x, y) and upper-right (z, w).
    Vector4 uv() const;

private:
    std::shared_ptr<Texture2D> _texture;
    PixelRect _rect;
    Vector2 _pivot{0.5f};
    float _pixelsPerUnit = 100.0f;
};

} // namespace Engine
