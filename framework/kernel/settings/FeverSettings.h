/*
 * Tuning numbers for a gauge, with no logic of their own; the initialisers hold until something
 * else assigns the fields.
 */
#pragma once

#include "framework/kernel/settings/Settings.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelCore::Game::GameSettings {

// The fever gauge: how fast it fills, drains and cools, and its range.
class FeverSettings : public Settings<FeverSettings> {
public:
    float coolingTime = 2.0f;
    float gainFactor = 0.1f;
    // Read as an amount per second, 0.2 empties the default range from 1 to 0 in 5 seconds.
    float loseFactorPerSec = 0.2f;
    float amountMin = 0.0f;
    float amountMax = 1.0f;

    static void Describe(Engine::ClassInfo<FeverSettings, Settings<FeverSettings>>& c) {
        c.Name("FeverSettings");
        c.Field("coolingTime", &FeverSettings::coolingTime)
            .Field("gainFactor", &FeverSettings::gainFactor)
            .Field("loseFactorPerSec", &FeverSettings::loseFactorPerSec)
            .Field("amountMin", &FeverSettings::amountMin)
            .Field("amountMax", &FeverSettings::amountMax);
    }
};

} // namespace OrvelCore::Game::GameSettings
