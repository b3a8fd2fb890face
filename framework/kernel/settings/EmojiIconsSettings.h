#pragma once

#include "framework/kernel/config/AssetRef.h"
#include "framework/kernel/config/ConfigForwardDeclarations.h"
#include "framework/kernel/settings/Settings.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace OrvelCore::Game::GameSettings {

// The icons of the emoji pop-ups, by id.
class EmojiIconsSettings : public Settings<EmojiIconsSettings> {
public:
    using Icon = Configs::AssetRef<Engine::Sprite>;

    struct Emoji {
        std::string id;
        Icon icon;

        static void Describe(Engine::ClassInfo<Emoji>& c) {
            c.Field("id", &Emoji::id).Field("icon", &Emoji::icon);
        }
    };

    // The icon of the first emoji with that id (exact comparison), or an empty reference.
    Icon Get(std::string_view id) const;

    static void Describe(Engine::ClassInfo<EmojiIconsSettings, Settings<EmojiIconsSettings>>& c) {
        c.Name("EmojiIconsSettings");
        c.Field("_emojis", &EmojiIconsSettings::_emojis);
    }

private:
    std::vector<Emoji> _emojis;
};

} // namespace OrvelCore::Game::GameSettings
