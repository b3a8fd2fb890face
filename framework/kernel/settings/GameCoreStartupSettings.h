#pragma once

#include "framework/kernel/settings/Settings.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string>

namespace OrvelCore::Game::GameSettings {

// What happens before the first scene.
class GameCoreStartupSettings : public Settings<GameCoreStartupSettings> {
public:
    // Create the pre-project context at application load.
    bool initializeOnLoadPreProjectContext = false;
    // The saves are wiped when the last run's application version is lower; empty: never.
    std::string wipeSavesIfLastRunAppVersionLowerThan;

    static void Describe(Engine::ClassInfo<GameCoreStartupSettings, Settings<GameCoreStartupSettings>>& c) {
        c.Name("GameCoreStartupSettings");
        c.Field("initializeOnLoadPreProjectContext",
                &GameCoreStartupSettings::initializeOnLoadPreProjectContext)
            .Field("wipeSavesIfLastRunAppVersionLowerThan",
                   &GameCoreStartupSettings::wipeSavesIfLastRunAppVersionLowerThan);
    }
};

} // namespace OrvelCore::Game::GameSettings
