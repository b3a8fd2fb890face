/*
 * Scans the emoji list from the front on every call and reports a miss only through the empty
 * icon.
 */
#include "framework/kernel/settings/EmojiIconsSettings.h"

namespace OrvelCore::Game::GameSettings {

EmojiIconsSettings::Icon EmojiIconsSettings::Get(std::string_view id) const {
    for (const Emoji& emoji : _emojis) {
        if (emoji.id == id) {
            return emoji.icon;
        }
    }
    return Icon();
}

} // namespace OrvelCore::Game::GameSettings
