/*
 * Describes the fields of a slide control profile and finds a profile by its id.
 */
#include "framework/kernel/settings/SlideControlSettings.h"

namespace OrvelCore::Game::GameSettings {

void SlideControlSettings::Settings::Describe(Engine::ClassInfo<Settings>& c) {
    c.Field("id", &Settings::id)
        .Field("sensitivityDeltaInput", &Settings::sensitivityDeltaInput)
        .Field("sensitivityDeltaOutput", &Settings::sensitivityDeltaOutput)
        .Field("clampOffset", &Settings::clampOffset)
        .Field("offsetMinMax", &Settings::offsetMinMax);
}

const SlideControlSettings::Settings* SlideControlSettings::GetById(std::string_view id) const {
    for (const Settings& profile : settings) {
        if (profile.id == id) {
            // Points into the settings vector, so the result is valid only while the asset lives
            // and the vector is not changed. With duplicate ids, later profiles are not reached.
            return &profile;
        }
    }
    return nullptr;
}

} // namespace OrvelCore::Game::GameSettings
