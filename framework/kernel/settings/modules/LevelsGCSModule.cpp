#include "framework/kernel/settings/modules/LevelsGCSModule.h"

namespace OrvelCore::Game::GameSettings {

void LevelsGCSModule::DescribeFields(Engine::FieldTable<LevelsGCSModule>& table) {
    using Self = LevelsGCSModule;
    table.Field("storyLevelsCollection", &Self::storyLevelsCollection)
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
