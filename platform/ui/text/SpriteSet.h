#pragma once

#include <string>
#include <vector>

#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/render/Sprite.h"

namespace UI {

// Named sprites that text labels show inline with the tag <sprite=Name>; an asset, so that labels in
// authored files can name one.
class SpriteSet : public Engine::Asset {
public:
    struct Entry {
        std::string name;
        Engine::AssetRef<Engine::Sprite> sprite;

        static void Describe(Engine::ClassInfo<Entry>& c);
    };

    // Adds the sprite under the name, or replaces the one it had.
    void Add(const std::string& name, Engine::Sprite* sprite);
    // nullptr for an unknown name (or a sprite that is gone).
    Engine::Sprite* Find(const std::string& name) const;

    static void Describe(Engine::ClassInfo<SpriteSet, Engine::Asset>& c);

private:
    std::vector<Entry> _sprites;
};

// The tag that shows the named sprite of a label's sprite set inline: "<sprite=Name>".
inline std::string iconTextCode(const std::string& name) {
    return "<sprite=" + name + ">";
}

} // namespace UI
