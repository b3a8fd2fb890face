#pragma once

#include "framework/kernel/settings/Settings.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelSDK::Modules::IdleArcade::ModuleSettings {

// How interacting feels: adding to carriers, holding before an interaction and repeating it.
class InteractSettings : public OrvelCore::Game::GameSettings::Settings<InteractSettings> {
public:
    static void Describe(
        Engine::ClassInfo<InteractSettings, OrvelCore::Game::GameSettings::Settings<InteractSettings>>& c);

    float addingProductDuration = 0.3f; // seconds
    float interactTimeout = 1.0f;       // seconds
    float repeatTimeout = 0.3f;         // seconds
    bool enableDropAll = false;
};

} // namespace OrvelSDK::Modules::IdleArcade::ModuleSettings
