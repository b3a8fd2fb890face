#pragma once

#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"

namespace Engine {

// Shows a sprite in the world as a flat quad in the object's x-y plane, tinted by a colour, one world
// unit per sprite's pixels-per-unit pixels, about the sprite's pivot; optionally mirrored. Its box is
// the sprite's (the authored box without one).
class SpriteRenderer : public Renderer {
public:
    Sprite* sprite() const { return _sprite.get(); }
    void SetSprite(Sprite* sprite) { _sprite = AssetRef<Sprite>(sprite); }
    const Color& color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    bool flipX() const { return _flipX; }
    void SetFlipX(bool value) { _flipX = value; }
    bool flipY() const { return _flipY; }
    void SetFlipY(bool value) { _flipY = value; }

    Bounds localBounds() const override;

    static void Describe(Engine::ClassInfo<SpriteRenderer, Renderer>& c);

private:
    AssetRef<Sprite> _sprite;
    Color _color = Color::white();
    bool _flipX = false;
    bool _flipY = false;
};

} // namespace Engine
