#pragma once

#include "framework/kernel/config/AssetRef.h"
#include "framework/kernel/config/ConfigForwardDeclarations.h"
#include "framework/kernel/settings/Settings.h"
#include "platform/engine/assets/FieldTable.h"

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

        static void DescribeFields(Engine::FieldTable<Emoji>& table) {
            table.Field("id", &Emoji::id).Field("icon", &Emoji::icon);
        }
    };

    // The icon of the first emoji with that id (exact comparison), or an empty reference.
    Icon Get(std::string_view id) const;

    static void DescribeFields(Engine::FieldTable<EmojiIconsSettings>& table) {
        table.Field("_emojis", &EmojiIconsSettings::_emojis);
    }

private:
    std::vector<Emoji> _emojis;
};

} // namespace OrvelCore::Game::GameSettings
