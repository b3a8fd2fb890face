#pragma once

#include "framework/kernel/controllers/InSceneController.h"
#include "framework/levels_economy/levels/LevelTime.h"
#include "platform/di/Injections.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/core/Ref.h"

namespace OrvelCore::Game::Levels {

class Level;
class LevelManager;
class SceneLoader;

// Stamps the level's times and turns its outcome into saved progress (for a story level) and a
// reload of the scene. Only the first of Next, Restart and Skip counts: the scene is already going.
class LevelController : public Controllers::InSceneController {
public:
    using Interfaces = Controllers::InSceneController::Interfaces;

    SceneLoader* sceneLoader = nullptr;
    LevelManager* levelManager = nullptr;
    Engine::Ref<Level> level;
    LevelTime time;

    static auto Injections() {
        return Di::Injections<LevelController, Controllers::InSceneController>(
            Di::Inject("sceneLoader", &LevelController::sceneLoader),
            Di::Inject("levelManager", &LevelController::levelManager),
            Di::Inject("level", &LevelController::level));
    }

    void Construct() override;
    void Dispose() override;

private:
    void OnReady(Level* level);
    void OnPlay(Level* level);
    void OnFinish(Level* level);
    void OnWin(Level* level);
    void OnFail(Level* level);
    void OnLeave(Level* level);
    // The story progress rules.
    void OnStoryWin(Level* level);
    void OnStoryOutcome(Level* level);
    void OnStoryLeave(Level* level);
    void OnStorySkip(Level* level);
    void AdvanceLevelNumber();

    int _leaves = 0;
    bool _story = false;
};

} // namespace OrvelCore::Game::Levels
