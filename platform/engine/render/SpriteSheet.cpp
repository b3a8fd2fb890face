/*
 * Hands out sprites for the named rects of one texture, making each when it is first asked for.
 * Find looks among the sprites already made, then among the authored entries, and keeps what it
 * makes in _made, so asking again gives the same object. FindPart is the same lookup for callers
 * that know only the Asset.
 */
#include "platform/engine/render/SpriteSheet.h"

namespace Engine {

void SpriteSheet::Entry::Describe(ClassInfo<Entry>& c) {
    c.Field("name", &Entry::name).Field("rect", &Entry::rect).Field("pivot", &Entry::pivot);
}

SpriteSheet::SpriteSheet(AssetRef<Texture2D> texture, std::vector<Entry> entries, float pixelsPerUnit)
    : _texture(std::move(texture))
    , _sprites(std::move(entries))
    , _pixelsPerUnit(pixelsPerUnit) {}

SpriteSheet::~SpriteSheet() {
    // The sprites let go of the texture before the sheet does.
    _made.clear();
}

Sprite* SpriteSheet::Find(std::string_view name) {
    for (const std::unique_ptr<Sprite>& sprite : _made) {
        if (sprite->name() == name) {
            return sprite.get();
        }
    }
    // Entries are tried in order and the search stops at the first match, so a later entry of the
    // same name is never made.
    for (const Entry& entry : _sprites) {
        if (entry.name == name) {
            auto sprite = std::make_unique<Sprite>(_texture, entry.rect, entry.pivot, _pixelsPerUnit);
            sprite->SetName(entry.name);
            sprite->MakePartOf(*this, entry.name);
            // The vector holds pointers, so the sprites themselves stay put when it grows and the
            // addresses handed out earlier remain valid.
            return _made.emplace_back(std::move(sprite)).get();
        }
    }
    return nullptr;
}

Asset* SpriteSheet::FindPart(std::string_view name) {
    return Find(name);
}

void SpriteSheet::Describe(ClassInfo<SpriteSheet, Asset>& c) {
    c.Name("SpriteSheet")
        .Field("_texture", &SpriteSheet::_texture)
        .Field("_sprites", &SpriteSheet::_sprites)
        .Field("_pixelsPerUnit", &SpriteSheet::_pixelsPerUnit);
}

} // namespace Engine
