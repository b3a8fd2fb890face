#pragma once

#include "platform/di/Installer.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"

namespace OrvelCore::Game::Levels {

// On a level template's root, beside the Level: binds the level controller (shared, made when the
// container starts) and the Level on its own object, initialised at order 10000.
class LevelInstaller : public Engine::Component, public Di::IInstaller {
public:
    static constexpr int levelInitializationOrder = 10000;

    void InstallBindings(Di::Container& container) override;

    static void Describe(Engine::ClassInfo<LevelInstaller, Engine::Component>& c) {
        c.Name("LevelInstaller");
    }
};

} // namespace OrvelCore::Game::Levels
