#pragma once

#include "platform/di/Installer.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

namespace OrvelCore::Game::Installers::SceneContext {

// The scene's particle-effect stack; with _bindAllFromResources, one pool per effect template in the
// resources folder "VFX" (a template whose root carries a ParticleSystemMemoryPoolItem), with the
// template's object name as its id, items made on first demand under the scene object "VFX".
class OrvelCoreVFXStackInstaller : public Engine::Behaviour, public Di::IInstaller {
public:
    static constexpr const char* ResourcesFolder = "VFX";

    bool _bindAllFromResources = false;

    void InstallBindings(Di::Container& container) override;

    // The authored field "_bindAllFromResources".
    static void Describe(Engine::ClassInfo<OrvelCoreVFXStackInstaller, Engine::Behaviour>& c);
};

} // namespace OrvelCore::Game::Installers::SceneContext
