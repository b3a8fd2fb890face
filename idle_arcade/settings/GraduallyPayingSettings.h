#pragma once

#include "framework/kernel/settings/Settings.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelSDK::Modules::IdleArcade::ModuleSettings {

// The pace and look of paying bit by bit.
class GraduallyPayingSettings : public OrvelCore::Game::GameSettings::Settings<GraduallyPayingSettings> {
public:
    static void
    Describe(Engine::ClassInfo<GraduallyPayingSettings,
                               OrvelCore::Game::GameSettings::Settings<GraduallyPayingSettings>>& c);

    float timeout = 0.1f;           // seconds between two payment ticks
    int minRate = 1;                // least amount paid per tick
    float maxDuration = 2.0f;       // seconds in which a whole payment is made, the rate allowing
    float dropRadius = 0.5f;        // world units around the target where flying bills land
    float startRandomAngle = 60.0f; // degrees: each Euler angle of a flying bill starts within +- this
};

} // namespace OrvelSDK::Modules::IdleArcade::ModuleSettings
