#pragma once

#include "framework/kernel/installers/OrvelCoreProjectInstaller.h"
#include "platform/di/Installer.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

namespace GameCore {

// The game's project installer: the framework's bindings; the game adds nothing at project level.
class GCCommonProjectInstaller
    : public OrvelCore::Game::Installers::ProjectContext::OrvelCoreProjectInstaller {
public:
    static void Describe(Engine::ClassInfo<GCCommonProjectInstaller, OrvelCoreProjectInstaller>& c) {
        c.Name("GCCommonProjectInstaller");
    }
};

// The game's pre-project installer, which binds nothing.
class GCCommonPreProjectInstaller : public Engine::Behaviour, public Di::IInstaller {
public:
    static void Describe(Engine::ClassInfo<GCCommonPreProjectInstaller, Engine::Behaviour>& c) {
        c.Name("GCCommonPreProjectInstaller");
    }
    void InstallBindings(Di::Container&) override {}
};

} // namespace GameCore
