#include "platform/engine/render/Sprite.h"

namespace Engine {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, PixelRect rect, Vector2 pivot, float pixelsPerUnit)
    : _texture(std::move(texture))
    , _rect(rect)
    , _pivot(pivot)
    , _pixelsPerUnit(pixelsPerUnit) {}

std::unique_ptr<Sprite> Sprite::WholeTexture(std::shared_ptr<Texture2D> texture) {
    const PixelRect rect{0.0f, 0.0f, static_cast<float>(texture->width()),
                         static_cast<float>(texture->height())};
    return std::make_unique<Sprite>(std::move(texture), rect);
}

Vector4 Sprite::uv() const {
    if (!_texture || _texture->width() == 0 || _texture->height() == 0) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    const float w = static_cast<float>(_texture->width());
    const float h = static_cast<float>(_texture->height());
    return {_rect.x / w, _rect.y / h, (_rect.x + _rect.width) / w, (_rect.y + _rect.height) / h};
}

} // namespace Engine
