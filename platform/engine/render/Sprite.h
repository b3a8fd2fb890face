#pragma once

#include <memory>

#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/render/Texture2D.h"

namespace Engine {

// A part of a texture drawn as an image: its rect in texture pixels (from the lower left), its pivot
// (0..1 of the rect) and how many of its pixels make one world unit. Loading a ".png" file as a
// Sprite gives the sprite over the whole image; a sprite file ({"type": "Sprite", "fields":
// {"_texture": "ui/atlas.png", "_rect": {"x": 0, "y": 0, "width": 32, "height": 32}}}) names a part
// of one (no rect, or an empty one: the whole texture).
class Sprite : public Asset {
public:
    struct PixelRect {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;

        static void Describe(Engine::ClassInfo<PixelRect>& c);
    };

    Sprite() = default;
    Sprite(AssetRef<Texture2D> texture, PixelRect rect, Vector2 pivot = Vector2(0.5f),
           float pixelsPerUnit = 100.0f);
    // A sprite over a texture made in code, which it keeps alive.
    Sprite(std::shared_ptr<Texture2D> texture, PixelRect rect, Vector2 pivot = Vector2(0.5f),
           float pixelsPerUnit = 100.0f);
    ~Sprite() override;
    // A sprite over the whole texture, pivot at its centre, 100 pixels per unit.
    static std::unique_ptr<Sprite> WholeTexture(AssetRef<Texture2D> texture);
    static std::unique_ptr<Sprite> WholeTexture(std::shared_ptr<Texture2D> texture);

    // The texture while it lives.
    Ref<Texture2D> texture() const;
    // The rect in pixels; the whole texture while the rect set is empty.
    PixelRect rect() const;
    void SetRect(const PixelRect& rect) { _rect = rect; }
    const Vector2& pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    // The rect in texture coordinates 0..1: lower-left (x, y) and upper-right (z, w).
    Vector4 uv() const;
    // The box it covers in its own frame, in world units, about its pivot (depth zero).
    Bounds bounds() const;

    static void Describe(Engine::ClassInfo<Sprite, Asset>& c);

private:
    friend class Texture2D;

    AssetRef<Texture2D> _texture;
    PixelRect _rect;
    Vector2 _pivot{0.5f};
    float _pixelsPerUnit = 100.0f;
    // A texture made in code that this sprite keeps alive, or the image whose part this sprite is
    // (watched, not held: the image owns the sprite).
    std::shared_ptr<Texture2D> _sharedTexture;
    Ref<Texture2D> _ownerTexture;
};

} // namespace Engine
