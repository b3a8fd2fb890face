/*
 * Holds the tuning of the slide control as a list of named profiles in one settings asset. Callers
 * take the asset from def(), which may be null, and pick a profile with GetById(), which may be
 * null too.
 */
#pragma once

#include "framework/kernel/settings/DoNotAutoCreateSettingsAssetAttribute.h"
#include "framework/kernel/settings/Settings.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/math/Vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace OrvelCore::Game::GameSettings {

// Profiles of the slide control, by id.
class SlideControlSettings : public Settings<SlideControlSettings>,
                             public DoNotAutoCreateSettingsAssetAttribute {
public:
    // Inside the outer class this name hides the base template Settings, so the template has to be
    // written GameSettings::Settings, as in Describe below.
    struct Settings {
        std::string id;
        Engine::Vector2 sensitivityDeltaInput{0.0f, 1.0f};
        Engine::Vector2 sensitivityDeltaOutput{1.0f, 10.0f};
        bool clampOffset = true;
        // The default range is symmetric, 4 units to either side of zero.
        Engine::Vector2 offsetMinMax{-4.0f, 4.0f};

        static void Describe(Engine::ClassInfo<Settings>& c);
    };

    std::vector<Settings> settings;

    // The first profile with that id (exact comparison), or nullptr.
    const Settings* GetById(std::string_view id) const;

    static void
    Describe(Engine::ClassInfo<SlideControlSettings, GameSettings::Settings<SlideControlSettings>>& c) {
        c.Name("SlideControlSettings");
        c.Field("settings", &SlideControlSettings::settings);
    }
};

} // namespace OrvelCore::Game::GameSettings
