#pragma once

#include "framework/kernel/config/TemplateRef.h"
#include "framework/kernel/settings/Settings.h"
#include "idle_arcade/declarations/IAForwardDeclarations.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/math/Vector.h"

namespace OrvelSDK::Modules::IdleArcade::ModuleSettings {

// How visitors come, wait and move.
class VisitorSettings : public OrvelCore::Game::GameSettings::Settings<VisitorSettings> {
public:
    static void
    Describe(Engine::ClassInfo<VisitorSettings, OrvelCore::Game::GameSettings::Settings<VisitorSettings>>& c);

    // Spawned when no visitor templates config is bound.
    OrvelCore::Game::Configs::TemplateRef<Visitors::VisitorCharacterView> defaultVisitorTemplate;
    Engine::Vector2 spawnTimeMinMax{0.0f, 0.0f};                         // seconds
    Engine::Vector2Int spawnAmountAtOnceMinMax{0, 0};                    // visitors in a batch
    Engine::Vector2 spawnAmountAtOnceDelayBetweenEachMinMax{0.0f, 0.0f}; // seconds
    int maxAmountWaitVisitors = 10;
    float runningSpeed = 4.0f;
    float walkingSpeed = 2.0f;
};

} // namespace OrvelSDK::Modules::IdleArcade::ModuleSettings
