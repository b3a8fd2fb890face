#pragma once

#include "platform/di/Installer.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

namespace OrvelCore::Game::Installers::ProjectContext {

// The pre-project context's installer (into the static root container): the first-run date, the
// last-run application version with the save wipe, the diagnostics export, the bonus-levels model.
class OrvelCorePreProjectInstaller : public Engine::Behaviour, public Di::IInstaller {
public:
    static void Describe(Engine::ClassInfo<OrvelCorePreProjectInstaller, Engine::Behaviour>& c) {
        c.Name("OrvelCorePreProjectInstaller");
    }
    void InstallBindings(Di::Container& container) override;

protected:
    // The remote-config adapter; the install step does not call it (not bound in this system).
    virtual void BindRemoteConfigs(Di::Container& container);
};

} // namespace OrvelCore::Game::Installers::ProjectContext
