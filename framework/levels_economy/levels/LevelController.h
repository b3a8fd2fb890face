#pragma once

#include "framework/kernel/controllers/InSceneController.h"
#include "framework/levels_economy/levels/LevelTime.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

namespace OrvelCore::Game::Levels {

class Level;
class LevelManager;
class SceneLoader;

// Stamps the level's times and turns its outcome into saved progress (for a story level) and a
// reload of the scene. Only the first of Next, Restart and Skip counts: the scene is already going.
class LevelController : public Controllers::InSceneController {
public:
    static void Describe(Engine::ClassInfo<LevelController, Controllers::InSceneController>& c) {
        c.Inject("sceneLoader", &LevelController::sceneLoader)
            .Inject("levelManager", &LevelController::levelManager)
            .Inject("level", &LevelController::level);
    }

    SceneLoader* sceneLoader = nullptr;
    LevelManager* levelManager = nullptr;
    Engine::Ref<Level> level;
    LevelTime time;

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
