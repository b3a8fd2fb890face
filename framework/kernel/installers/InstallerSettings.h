#pragma once

#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "framework/kernel/settings/GameCoreSettings.h"

namespace OrvelCore::Game::Installers {

// The settings the installers' conditions read: the central settings and their modules. Either may
// be missing from the resources; a missing asset or module leaves the steps it guards out.
struct InstallerSettings {
    const GameSettings::GameCoreSettings* core = nullptr;
    const GameSettings::GameCoreNewSettings* modules = nullptr;

    static InstallerSettings Read() {
        return {GameSettings::GameCoreSettings::def(), GameSettings::GameCoreNewSettings::def()};
    }
};

} // namespace OrvelCore::Game::Installers
