#pragma once

#include <map>
#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"

namespace UI {

// Named sprites that text labels show inline with the tag <sprite=Name>.
class SpriteSet {
public:
    void Add(const std::string& name, Engine::Sprite* sprite) { _sprites[name] = sprite; }
    // nullptr for an unknown name (or a sprite that is gone).
    Engine::Sprite* Find(const std::string& name) const {
        auto found = _sprites.find(name);
        return found != _sprites.end() ? found->second.get() : nullptr;
    }

private:
    std::map<std::string, Engine::Ref<Engine::Sprite>> _sprites;
};

// The tag that shows the named sprite of a label's sprite set inline: "<sprite=Name>".
inline std::string iconTextCode(const std::string& name) {
    return "<sprite=" + name + ">";
}

} // namespace UI
