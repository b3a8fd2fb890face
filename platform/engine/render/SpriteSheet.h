#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"

namespace Engine {

// One texture cut into named rects, each a Sprite part of the sheet: "Content/UI/Icons#Wood" is the
// sprite of the rect named "Wood". Authored as
//
//   {"type": "SpriteSheet", "fields": {"_texture": "Content/UI/Icons.png", "_pixelsPerUnit": 100,
//     "_sprites": [{"name": "Wood", "rect": {"x": 0, "y": 128, "width": 128, "height": 128},
//                   "pivot": [0.5, 0.5]}]}}
//
// with rects in texture pixels from the lower left. The sprites are made on first use and live as long
// as the sheet; the first of two rects of one name wins.
class SpriteSheet : public Asset {
public:
    struct Entry {
        std::string name{};
        Sprite::PixelRect rect{};
        Vector2 pivot{0.5f};

        static void Describe(ClassInfo<Entry>& c);
    };

    SpriteSheet() = default;
    SpriteSheet(AssetRef<Texture2D> texture, std::vector<Entry> entries, float pixelsPerUnit = 100.0f);
    ~SpriteSheet() override;

    Ref<Texture2D> texture() const { return Ref<Texture2D>(_texture.get()); }
    const std::vector<Entry>& entries() const { return _sprites; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }

    // The sprite of the named rect, or null.
    Sprite* Find(std::string_view name);
    Asset* FindPart(std::string_view name) override;

    static void Describe(ClassInfo<SpriteSheet, Asset>& c);

private:
    AssetRef<Texture2D> _texture;
    std::vector<Entry> _sprites;
    float _pixelsPerUnit = 100.0f;
    // Made on first use, by name.
    std::vector<std::unique_ptr<Sprite>> _made;
};

} // namespace Engine
