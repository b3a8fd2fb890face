#pragma once

#include "platform/di/Installer.h"
#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelCoreModules::OrvelCore::Module::Haptic {

// The haptic module's project installer, stored as a settings asset
// ("Installers/HapticServiceProjectInstaller" in the game's resources): IHapticService to
// HapticService, one shared instance created when the project context starts.
class HapticServiceProjectInstaller : public Engine::Asset, public Di::IInstaller {
public:
    static void Describe(Engine::ClassInfo<HapticServiceProjectInstaller, Engine::Asset>& c) {
        c.Name("HapticServiceProjectInstaller");
    }
    void InstallBindings(Di::Container& container) override;
};

} // namespace OrvelCoreModules::OrvelCore::Module::Haptic
