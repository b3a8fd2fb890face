#pragma once

#include "framework/kernel/config/AssetRef.h"
#include "framework/kernel/config/ConfigForwardDeclarations.h"
#include "framework/kernel/config/PlatformDecoupledConfigs.h"
#include "framework/kernel/settings/GameCoreSettingsModule.h"
#include "framework/kernel/settings/modules/LoopType.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelCore::Game::GameSettings {

// The game's levels: the story list, how it loops, seasons, progress display and the looped-levels reset.
class LevelsGCSModule : public GameCoreSettingsModule {
public:
    Configs::AssetRef<Levels::StoryLevelsCollection> storyLevelsCollection;
    Configs::PlatformDecoupledConfig<LoopType> levelsLoop{LoopType::Repeat};
    Configs::BoolPlatformDecoupledConfig enableSkip{false};
    Configs::BoolPlatformDecoupledConfig enableLevelProgress{false};
    // Seasons
    Configs::BoolPlatformDecoupledConfig enableSeasons{false};
    Configs::BoolPlatformDecoupledConfig useTotalLevelNumWithSeasons{true};
    // Reset Progress
    Configs::BoolPlatformDecoupledConfig resetProgressOfLoopedLevels{false};
    Configs::StringPlatformDecoupledConfig resetProgressForAppVersion{""};
    // The level number (from 1) the reset returns to.
    Configs::IntPlatformDecoupledConfig resetProgressToLevel{-1};
    // Cheat
    bool enableCheatPanel = false;

    std::string label() const override { return "Levels"; }
    std::string description() const override { return "Game Levels"; }

    bool IsSeasonsProgressEnable() const { return enableSeasons.value(); }

    static void Describe(Engine::ClassInfo<LevelsGCSModule, GameCoreSettingsModule>& c);
};

} // namespace OrvelCore::Game::GameSettings
