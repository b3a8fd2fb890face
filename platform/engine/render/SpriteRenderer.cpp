/*
 * Gives the renderer its local box from the sprite's bounds, mirrored with the flips, and falls
 * back to the base class's box when no sprite is set.
 */
#include "platform/engine/render/SpriteRenderer.h"

namespace Engine {

Bounds SpriteRenderer::localBounds() const {
    if (_sprite == nullptr) {
        return Renderer::localBounds();
    }
    Bounds box = _sprite->bounds();
    Vector3 centre = box.center();
    // Mirroring is about the pivot, so only the centre changes sign: 0.16 becomes -0.16, and a
    // centred pivot makes no difference.
    if (_flipX) {
        centre.x = -centre.x;
    }
    if (_flipY) {
        centre.y = -centre.y;
    }
    box.SetCenter(centre);
    return box;
}

void SpriteRenderer::Describe(Engine::ClassInfo<SpriteRenderer, Renderer>& c) {
    c.Name("SpriteRenderer");
    c.Field("_sprite", &SpriteRenderer::_sprite)
        .Field("_color", &SpriteRenderer::_color)
        .Field("_flipX", &SpriteRenderer::_flipX)
        .Field("_flipY", &SpriteRenderer::_flipY);
}

} // namespace Engine
