/*
 * Data-only settings for a roulette of coloured sectors. The second base adds no behaviour to the
 * object; it makes isAutoCreatedSettingsAsset false for this class.
 */
#pragma once

#include "framework/kernel/settings/DoNotAutoCreateSettingsAssetAttribute.h"
#include "framework/kernel/settings/Settings.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/math/Color.h"

#include <vector>

namespace OrvelCore::Game::GameSettings {

// The colour roulette control: the template of one sector and the sector colours.
class ColorRouletteSettings : public Settings<ColorRouletteSettings>,
                              public DoNotAutoCreateSettingsAssetAttribute {
public:
    Engine::AssetRef<Engine::Template> sectorTemplate;
    std::vector<Engine::Color> colors;

    static void Describe(Engine::ClassInfo<ColorRouletteSettings, Settings<ColorRouletteSettings>>& c) {
        c.Name("ColorRouletteSettings");
        // Each string names an asset field and the pointer says which member it belongs to, so a
        // new member needs an entry here to be described.
        c.Field("sectorTemplate", &ColorRouletteSettings::sectorTemplate)
            .Field("colors", &ColorRouletteSettings::colors);
    }
};

} // namespace OrvelCore::Game::GameSettings
