/*
 * Supplies an installer component for scenes whose install step is empty, so running it leaves the
 * container as it was; only the class name is described.
 */
#pragma once

#include "platform/di/Installer.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

namespace OrvelCore::Game::Installers::SceneContext {

// The scene's ads installer: it binds nothing.
class AdsSceneInstaller : public Engine::Behaviour, public Di::IInstaller {
public:
    static void Describe(Engine::ClassInfo<AdsSceneInstaller, Engine::Behaviour>& c) {
        c.Name("AdsSceneInstaller");
    }
    void InstallBindings(Di::Container& /*container*/) override {}
};

} // namespace OrvelCore::Game::Installers::SceneContext
