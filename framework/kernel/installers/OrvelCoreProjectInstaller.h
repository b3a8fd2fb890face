#pragma once

#include "framework/kernel/config/PlatformDecoupledConfigs.h"
#include "platform/di/Installer.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

namespace OrvelCore::Game::Installers::ProjectContext {

// The framework's project installer: frame rate, tween capacity, remote configuration, slow motion,
// the routine host, connectivity, the user-setting save properties, the "Project" hub, cheats, pause.
class OrvelCoreProjectInstaller : public Engine::Behaviour, public Di::IInstaller {
public:
    Configs::IntPlatformDecoupledConfig _targetFrameRate{60};

    void InstallBindings(Di::Container& container) override;

    // The authored field "_targetFrameRate".
    static void Describe(Engine::ClassInfo<OrvelCoreProjectInstaller, Engine::Behaviour>& c);

protected:
    // The remote-configuration fetcher (IRemoteConfigFetcher and the initialisable interface).
    virtual void BindRemoteConfigService(Di::Container& container);
};

} // namespace OrvelCore::Game::Installers::ProjectContext
