/*
 * Joins an engine component with the container's installer interface, so that an object can carry
 * it and InstallBindings can be called with a container. It adds no fields, so nothing is set on
 * it.
 */
#pragma once

#include "platform/di/Installer.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

namespace OrvelSDK::Modules::IdleArcade::Installers {

// The module's project-wide bindings: the rooms' saved state.
class IdleArcadeProjectInstaller : public Engine::Behaviour, public Di::IInstaller {
public:
    static void Describe(Engine::ClassInfo<IdleArcadeProjectInstaller, Engine::Behaviour>& c) {
        c.Name("IdleArcadeProjectInstaller");
    }
    void InstallBindings(Di::Container& container) override;
};

} // namespace OrvelSDK::Modules::IdleArcade::Installers
