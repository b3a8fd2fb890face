/*
 * Looks sprites up by exact name, scanning from the front: Add overwrites the first match or
 * appends a new entry, and Find returns null without a match.
 */
#include "platform/ui/text/SpriteSet.h"

namespace UI {

void SpriteSet::Add(const std::string& name, Engine::Sprite* sprite) {
    for (Entry& entry : _sprites) {
        if (entry.name == name) {
            entry.sprite = sprite;
            return;
        }
    }
    _sprites.push_back({name, sprite});
}

Engine::Sprite* SpriteSet::Find(const std::string& name) const {
    for (const Entry& entry : _sprites) {
        if (entry.name == name) {
            return entry.sprite.get();
        }
    }
    return nullptr;
}

} // namespace UI
