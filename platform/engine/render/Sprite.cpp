/*
 * Turns a pixel rect on a texture into texture coordinates and a box in world units. Both uv() and
 * bounds() take their area from rect(), which falls back to the whole image that texture() finds.
 * Nothing is cached, so a texture that changes size shows in the next call. Describe names only
 * four fields; the shared and the owner texture stay out of it.
 */
#include "platform/engine/render/Sprite.h"

namespace Engine {

void Sprite::PixelRect::Describe(Engine::ClassInfo<PixelRect>& c) {
    c.Field("x", &PixelRect::x)
        .Field("y", &PixelRect::y)
        .Field("width", &PixelRect::width)
        .Field("height", &PixelRect::height);
}

Sprite::Sprite(AssetRef<Texture2D> texture, PixelRect rect, Vector2 pivot, float pixelsPerUnit)
    : _texture(std::move(texture))
    , _rect(rect)
    , _pivot(pivot)
    , _pixelsPerUnit(pixelsPerUnit) {}

// _texture is declared, and so initialized, before _sharedTexture: get() runs while the parameter
// still holds the pointer, and the move comes last. With the two members swapped, _texture would
// be built from null.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, PixelRect rect, Vector2 pivot, float pixelsPerUnit)
    : _texture(texture.get())
    , _rect(rect)
    , _pivot(pivot)
    , _pixelsPerUnit(pixelsPerUnit)
    , _sharedTexture(std::move(texture)) {}

Sprite::~Sprite() {
    // Let go of the texture before a shared one is freed.
    _texture.Reset();
}

std::unique_ptr<Sprite> Sprite::WholeTexture(AssetRef<Texture2D> texture) {
    return std::make_unique<Sprite>(std::move(texture), PixelRect{});
}

std::unique_ptr<Sprite> Sprite::WholeTexture(std::shared_ptr<Texture2D> texture) {
    return std::make_unique<Sprite>(std::move(texture), PixelRect{});
}

Ref<Texture2D> Sprite::texture() const {
    // The sprite Texture2D::wholeSprite() makes has an empty _texture and is found through
    // _ownerTexture instead.
    if (_texture) {
        return Ref<Texture2D>(_texture.get());
    }
    return _ownerTexture;
}

Sprite::PixelRect Sprite::rect() const {
    // Both sides must be positive: a rect of 32 x 0 counts as empty and gives the whole image.
    if (_rect.width > 0.0f && _rect.height > 0.0f) {
        return _rect;
    }
    const Texture2D* image = texture().get();
    if (image == nullptr) {
        return _rect;
    }
    return {0.0f, 0.0f, static_cast<float>(image->width()), static_cast<float>(image->height())};
}

Vector4 Sprite::uv() const {
    const Texture2D* image = texture().get();
    if (image == nullptr || image->width() == 0 || image->height() == 0) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    const PixelRect area = rect();
    const float w = static_cast<float>(image->width());
    const float h = static_cast<float>(image->height());
    // A 32 x 32 rect at (0, 128) in a 256 x 256 image gives (0, 0.5, 0.125, 0.625).
    return {area.x / w, area.y / h, (area.x + area.width) / w, (area.y + area.height) / h};
}

Bounds Sprite::bounds() const {
    const PixelRect area = rect();
    const float unit = _pixelsPerUnit > 0.0f ? _pixelsPerUnit : 100.0f;
    const Vector2 size(area.width / unit, area.height / unit);
    // A 32 x 64 rect at 100 pixels per unit with its pivot at (0, 0) has size (0.32, 0.64) and
    // centre (0.16, 0.32); a pivot of 0.5 puts the centre at the origin.
    const Vector2 centre = (Vector2(0.5f) - _pivot) * size;
    return Bounds(Vector3(centre, 0.0f), Vector3(size, 0.0f));
}

void Sprite::Describe(Engine::ClassInfo<Sprite, Asset>& c) {
    c.Name("Sprite");
    c.Field("_texture", &Sprite::_texture)
        .Field("_rect", &Sprite::_rect)
        .Field("_pivot", &Sprite::_pivot)
        .Field("_pixelsPerUnit", &Sprite::_pixelsPerUnit);
}

} // namespace Engine
