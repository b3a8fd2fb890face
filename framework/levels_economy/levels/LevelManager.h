#pragma once

#include "foundation/declarations/TheSignalLevel.h"
#include "foundation/declarations/TheSignalSceneContext.h"
#include "framework/kernel/config/AssetReference.h"
#include "framework/kernel/save/properties/FrameworkSaveProperties.h"
#include "framework/levels_economy/levels/LoopSelectors.h"
#include "platform/assets/LoadHandle.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Di {
class SceneContext;
}

namespace Engine {
class SceneObject;
}

namespace OrvelCore::Game::Levels {

class Level;
class StoryLevelsCollection;

// The run's single level state, outside every context and kept across scene loads: at the start of
// every game scene it works out the loop of the level list the player is in, chooses the level, puts
// it into the scene (the level object placed in the scene, or a copy of a level template loaded by
// reference), appends the level's installers to the scene context and only then runs that context.
//
// The instance binds itself and its three save properties into the static root container when it is
// made. Tests drop it with ResetInstance; its root bindings go with Di::Container::ResetRoot.
class LevelManager {
public:
    // The single instance, made and set up on first use.
    static LevelManager& instance();
    // True once the instance exists and its set-up ran.
    static bool initialized();
    // Drops the instance (for tests, together with Di::Container::ResetRoot, which drops its
    // bindings; the static signals keep their subscribers).
    static void ResetInstance();

    // Dispatched at every scene start with the scene's context.
    static Misc::TheSignalSceneContext& onSceneStart();
    // Dispatched when a level has been run, with the level.
    static Misc::TheSignalLevel& onLevelRun();

    // ---- the level state ----
    // "Level": the 0-based number of the current level over all loops.
    std::shared_ptr<SaveProperties::LevelNumSaveProperty> levelNumSaveProperty;
    // "LevelPrevPlayed": the list index of the level played last (the random strategy writes it).
    std::shared_ptr<SaveProperties::LevelPrevPlayedIndexSaveProperty> levelPrevPlayedIndex;
    // "LevelPrevPlayedWin": whether the level played last was won or skipped.
    std::shared_ptr<SaveProperties::LevelPrevPlayedIndexWinSaveProperty> levelPrevPlayedIndexWin;
    std::unique_ptr<ILoopSelector> loopSelector;
    // The levels module's collection; nullptr when there is none (reported at creation).
    StoryLevelsCollection* collection = nullptr;
    // The loopable list, taken once at creation (the story list when the collection's is empty).
    std::vector<Configs::AssetReference> loopableLevelsRef;
    // False until the first level runs, then true for the rest of the process.
    bool started = false;
    // The template loaded last.
    Engine::AssetRef<Engine::Template> levelTemplate;
    int loop = 1;
    // Set by the random strategy: whether it drew a random index.
    bool selectedRandomLevel = false;
    // The index the strategy gave last.
    int selectedLevelIndex = 0;
    // The chosen level's index in the story list.
    int actualLevelIndex = 0;
    // Whether the level was found in the scene instead of loaded.
    bool runFromScene = false;
    // Loaded instead of the selected level at the next scene start that loads one.
    std::optional<Configs::AssetReference> requestedLevel;

    // The context handed to the last StartScene (nullptr once it has gone).
    Di::SceneContext* sceneContext() const { return _sceneContext.get(); }
    // The level of the current scene (nullptr once it has gone).
    Level* level() const { return _level.get(); }

    // The story list and its size; the loopable list's size.
    const std::vector<Configs::AssetReference>& levelsRef() const;
    int count() const { return static_cast<int>(levelsRef().size()); }
    int loopableCount() const { return static_cast<int>(loopableLevelsRef.size()); }
    // The saved level number; one below 0 reads as 0 (with a warning).
    int levelNum() const;

    // The scene start: called once per scene by the scene's runner.
    void StartScene(Di::SceneContext& context);
    // Appends the level's installers to the scene context and runs it.
    void RunLevel();
    // Chooses the level by the loop strategy; an empty reference when there is no story list.
    Configs::AssetReference GetLevelAssetReference();
    // Loads the template (unless it is the one loaded last) and makes a copy under the scene
    // context's object; on a later frame, the copy's level runs.
    void LoadAndCreateLevel(const Configs::AssetReference& reference);
    void RequestLevelToLoadNext(const Configs::AssetReference& reference) { requestedLevel = reference; }
    // levelNum + loopableCount * (loop - 1), saturated, when levelNum is at most count; otherwise the
    // error "levelNum should be less count." and -1.
    int ConvertLevelNumToLoopedLevelNum(int levelNum) const {
        return ConvertLevelNumToLoopedLevelNum(levelNum, loop);
    }
    int ConvertLevelNumToLoopedLevelNum(int levelNum, int atLoop) const;

    // The loop of a level number: 1 inside the story list, then 2, 3, ... (saturated).
    int LoopOf(int levelNumber) const;

    LevelManager(const LevelManager&) = delete;
    LevelManager& operator=(const LevelManager&) = delete;
    ~LevelManager();

private:
    LevelManager();
    void Create();

    // A level that could not be made: logged with the reference and the reason; story level 0 is
    // tried once when it is another reference, else the game quits with 1.
    void FailLevel(const Configs::AssetReference& reference, const std::string& reason);
    void Instantiate(const Configs::AssetReference& reference, std::uint64_t sceneStart);
    void OnInstantiated(Engine::SceneObject* instance, const Configs::AssetReference& reference,
                        std::uint64_t sceneStart);
    bool IsCurrent(std::uint64_t sceneStart) const;

    Engine::Ref<Di::SceneContext> _sceneContext;
    Engine::Ref<Level> _level;
    Configs::AssetReference _currLevelAR;
    Configs::AssetReference _prevLevelAR;
    Assets::LoadHandle<Engine::Template> _loadLevelHandle;
    // Counts scene starts, so that a load finishing after its scene has gone is dropped.
    std::uint64_t _sceneStart = 0;
    bool _triedFallback = false;
    // A liveness token for the loads' callbacks.
    std::shared_ptr<LevelManager*> _self;
};

} // namespace OrvelCore::Game::Levels
