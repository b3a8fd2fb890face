#pragma once

#include "platform/di/Installer.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

namespace GameCore {

// The load scene's bindings: its load controller, made when the context starts.
class LoadSceneInstaller : public Engine::Behaviour, public Di::IInstaller {
public:
    static void Describe(Engine::ClassInfo<LoadSceneInstaller, Engine::Behaviour>& c) {
        c.Name("LoadSceneInstaller");
    }
    void InstallBindings(Di::Container& container) override;
};

} // namespace GameCore
