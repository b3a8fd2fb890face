#pragma once

#include "framework/kernel/installers/OrvelCoreSceneInstaller.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string>

namespace GameCore {

// The game scene's installer: the framework's scene bindings first, then the game's own, in a fixed
// order (equal start-up orders run in the order their owners were made).
class GameSceneInstaller : public OrvelCore::Game::Installers::SceneContext::OrvelCoreSceneInstaller {
public:
    static constexpr const char* sceneName = "GameScene";

    static void Describe(Engine::ClassInfo<GameSceneInstaller, OrvelCoreSceneInstaller>& c) {
        c.Name("GameSceneInstaller");
    }
    void InstallBindings(Di::Container& container) override;

protected:
    std::string currSceneName() const override { return sceneName; }
    // This game shows no season steps.
    void BindSeasonStepProgressDisplayBuilder(Di::Container&) override {}
};

} // namespace GameCore
