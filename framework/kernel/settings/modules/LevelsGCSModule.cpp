/*
 * Describes the level settings to the asset system, key by key, with each key spelled like its
 * member.
 */
#include "framework/kernel/settings/modules/LevelsGCSModule.h"

namespace OrvelCore::Game::GameSettings {

void LevelsGCSModule::Describe(Engine::ClassInfo<LevelsGCSModule, GameCoreSettingsModule>& c) {
    c.Name("LevelsGCSModule");
    using Self = LevelsGCSModule;
    // Covers every data member the class declares; one added to the header also needs a line here,
    // or it is left undescribed and stays at its initializer unless code sets it.
    c.Field("storyLevelsCollection", &Self::storyLevelsCollection)
        .Field("levelsLoop", &Self::levelsLoop)
        .Field("enableSkip", &Self::enableSkip)
        .Field("enableLevelProgress", &Self::enableLevelProgress)
        .Field("enableSeasons", &Self::enableSeasons)
        .Field("useTotalLevelNumWithSeasons", &Self::useTotalLevelNumWithSeasons)
        .Field("resetProgressOfLoopedLevels", &Self::resetProgressOfLoopedLevels)
        .Field("resetProgressForAppVersion", &Self::resetProgressForAppVersion)
        .Field("resetProgressToLevel", &Self::resetProgressToLevel)
        .Field("enableCheatPanel", &Self::enableCheatPanel);
}

} // namespace OrvelCore::Game::GameSettings
