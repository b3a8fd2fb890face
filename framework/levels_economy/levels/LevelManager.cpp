/*
 * Chooses the level for a scene start, gets it into the scene and runs it. StartScene works out
 * the loop, then either takes a Level already placed in the scene or goes through
 * LoadAndCreateLevel, Instantiate and OnInstantiated; both paths end in RunLevel. Loads finish in
 * callbacks, so these carry the scene-start count they began with and the _self token, and give up
 * when the scene or the manager has gone. Failures on the loading path meet in FailLevel, which
 * tries the first story level once before it quits the game.
 */
#include "framework/levels_economy/levels/LevelManager.h"

#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "framework/kernel/settings/modules/LevelsGCSModule.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/levels_economy/levels/StoryLevelsCollection.h"
#include "platform/assets/AssetLoader.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

namespace OrvelCore::Game::Levels {

namespace {

using GameSettings::LoopType;

constexpr const char* noLevel = "[LevelLoader] No level can be started.";

std::unique_ptr<LevelManager>& instanceSlot() {
    static std::unique_ptr<LevelManager> slot;
    return slot;
}

bool& initializedFlag() {
    static bool flag = false;
    return flag;
}

int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

const std::vector<Configs::AssetReference>& NoLevels() {
    // levelsRef returns a reference, so the case without a collection needs an empty list that
    // outlives the call.
    static const std::vector<Configs::AssetReference> none;
    return none;
}

} // namespace

// ---- the instance ----

LevelManager& LevelManager::instance() {
    std::unique_ptr<LevelManager>& slot = instanceSlot();
    if (slot == nullptr) {
        // The slot is filled before Create runs, so code reached from Create that asks for
        // instance() gets this object instead of starting a second one. initialized() stays false
        // until Create has returned.
        slot.reset(new LevelManager());
        slot->Create();
        initializedFlag() = true;
    }
    return *slot;
}

bool LevelManager::initialized() {
    return initializedFlag();
}

void LevelManager::ResetInstance() {
    initializedFlag() = false;
    instanceSlot().reset();
}

Misc::TheSignalSceneContext& LevelManager::onSceneStart() {
    static Misc::TheSignalSceneContext signal;
    return signal;
}

Misc::TheSignalLevel& LevelManager::onLevelRun() {
    static Misc::TheSignalLevel signal;
    return signal;
}

// The token is a shared cell that holds the manager's address. Pending callbacks keep their own
// share of it, so the cell outlives the manager and they read the null that the destructor writes.
LevelManager::LevelManager()
    : _self(std::make_shared<LevelManager*>(this)) {}

LevelManager::~LevelManager() {
    *_self = nullptr;
}

void LevelManager::Create() {
    levelNumSaveProperty = std::make_shared<SaveProperties::LevelNumSaveProperty>();
    levelPrevPlayedIndex = std::make_shared<SaveProperties::LevelPrevPlayedIndexSaveProperty>();
    levelPrevPlayedIndexWin = std::make_shared<SaveProperties::LevelPrevPlayedIndexWinSaveProperty>();

    const GameSettings::GameCoreNewSettings* settings = GameSettings::GameCoreNewSettings::def();
    const GameSettings::LevelsGCSModule* module =
        settings != nullptr && settings->IsLevelsModuleAdded() ? settings->levels() : nullptr;
    // Without settings or a levels module the collection is null and the loop type below falls
    // back to Repeat; a level placed in the scene can still run.
    collection = module != nullptr ? module->storyLevelsCollection.get() : nullptr;

    // The manager is shared with the root container, which never ends it: the slot owns it.
    Di::Container& root = Di::Container::root();
    root.Bind<LevelManager>().FromInstance(this);
    root.Bind<SaveProperties::LevelNumSaveProperty>().FromInstance(levelNumSaveProperty);
    root.Bind<SaveProperties::LevelPrevPlayedIndexSaveProperty>().FromInstance(levelPrevPlayedIndex);
    root.Bind<SaveProperties::LevelPrevPlayedIndexWinSaveProperty>().FromInstance(levelPrevPlayedIndexWin);

    const LoopType loopType = module != nullptr ? module->levelsLoop.value() : LoopType::Repeat;
    switch (loopType) {
    case LoopType::RandomAfterFirst:
        loopSelector = std::make_unique<RandomLoopAfterFirstLoop>();
        break;
    case LoopType::Repeat:
        loopSelector = std::make_unique<RepeatLoop>();
        break;
    default:
        Log::Error(
            Log::Format("Unknown type for loop type: {0}. Set Repeat Loop", static_cast<int>(loopType)));
        loopSelector = std::make_unique<RepeatLoop>();
        break;
    }

    if (collection == nullptr) {
        Log::Error("[LevelLoader] The levels module has no story levels collection: only a level placed "
                   "in the scene can run.");
        return;
    }
    if (collection->levelsRef().empty()) {
        Log::Error("[LevelLoader] The story levels collection has no levels: only a level placed in the "
                   "scene can run.");
        return;
    }
    // The returns above leave this list empty, which LoopOf answers with loop 1.
    loopableLevelsRef = collection->GetLoopableLevelsRef();
    if (loopableLevelsRef.empty()) {
        Log::Error("[LevelLoader] The story levels collection has no loopable levels: the story list "
                   "loops instead.");
        loopableLevelsRef = collection->levelsRef();
    }
    // A missing entry is only reported: it stays in the list and can still be chosen, with 0 as
    // its actualLevelIndex.
    for (const Configs::AssetReference& loopable : loopableLevelsRef) {
        const auto& story = collection->levelsRef();
        if (std::find(story.begin(), story.end(), loopable) == story.end()) {
            Log::Error(Log::Format("[LevelLoader] The loopable level {0} is not in the story list.",
                                   loopable.path()));
        }
    }
}

const std::vector<Configs::AssetReference>& LevelManager::levelsRef() const {
    return collection != nullptr ? collection->levelsRef() : NoLevels();
}

int LevelManager::levelNum() const {
    const int saved = levelNumSaveProperty->value();
    if (saved < 0) {
        Log::Warning(
            Log::Format("[LevelLoader] The saved level number {0} is below 0: level 0 is used.", saved));
        return 0;
    }
    return saved;
}

// ---- loops ----

int LevelManager::LoopOf(int levelNumber) const {
    if (levelNumber < count() || loopableCount() == 0) {
        return 1;
    }
    // Counts from the end of the story list, starting at 1, and rounds up to whole passes through
    // the loopable list. With 10 story levels and 4 loopable ones, number 10 gives 1/4, rounded up
    // to 1, so loop 2; number 13 gives 4/4, still loop 2; number 14 gives 5/4, rounded up to 2, so
    // loop 3.
    const float passed = static_cast<float>(static_cast<std::int64_t>(levelNumber) - count() + 1);
    const float loops = std::ceil(passed / static_cast<float>(loopableCount())) + 1.0f;
    // A float at or above 2^31 does not convert to int.
    if (loops >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(loops);
}

int LevelManager::ConvertLevelNumToLoopedLevelNum(int levelNumber, int atLoop) const {
    if (levelNumber > count()) {
        Log::Error("levelNum should be less count.");
        return -1;
    }
    // Worked out in 64 bits and clamped at the end, since the product can pass the int range.
    // Level 3 with 4 loopable levels gives 3 at loop 1 and 3 + 4 * 2 = 11 at loop 3.
    return Saturate(static_cast<std::int64_t>(levelNumber) +
                    static_cast<std::int64_t>(loopableCount()) * (static_cast<std::int64_t>(atLoop) - 1));
}

Configs::AssetReference LevelManager::GetLevelAssetReference() {
    if (count() == 0) {
        return {};
    }
    // Needs loop to be up to date, as StartScene leaves it, because loop decides which list the
    // index belongs to: the story list below loop 2, the loopable list from loop 2 on.
    const int index = loopSelector->GetIndex(*this);
    selectedLevelIndex = index;
    if (loop < 2) {
        actualLevelIndex = index;
        return levelsRef()[static_cast<std::size_t>(index)];
    }
    // The choice is turned back into a story index by search: when loopable index 1 holds the same
    // reference as story entry 6, selectedLevelIndex is 1 and actualLevelIndex is 6.
    const Configs::AssetReference& result = loopableLevelsRef[static_cast<std::size_t>(index)];
    const auto& story = levelsRef();
    const auto found = std::find(story.begin(), story.end(), result);
    // A loopable level missing from the story list was reported at creation.
    actualLevelIndex = found != story.end() ? static_cast<int>(found - story.begin()) : 0;
    return result;
}

// ---- the scene start ----

void LevelManager::StartScene(Di::SceneContext& context) {
    _sceneContext = Engine::Ref<Di::SceneContext>(&context);
    // Raising the count makes loads begun for an earlier scene stale, so IsCurrent turns their
    // callbacks away. The one fallback try is given back with each new scene.
    ++_sceneStart;
    _triedFallback = false;
    _level.Reset();
    loop = LoopOf(levelNum());
    Log::Info(Log::Format("Levels loop: {0}", loop));
    onSceneStart().Dispatch(&context);
    if (_sceneContext.get() == nullptr) {
        return; // a subscriber ended the scene
    }

    Level* found = nullptr;
    if (Engine::Scene* scene = context.sceneObject()->scene()) {
        const std::vector<Level*> levels = scene->FindObjectsOfType<Level>();
        found = levels.empty() ? nullptr : levels.front();
    }
    _level = Engine::Ref<Level>(found);
    if (found != nullptr) {
        runFromScene = true;
        RunLevel();
        return;
    }
    runFromScene = false;
    Configs::AssetReference reference;
    // A requested level is used once and leaves the selected and actual indexes unchanged. When
    // the scene brings its own Level this point is not reached, and the request waits for a later
    // scene.
    if (requestedLevel) {
        reference = *requestedLevel;
        requestedLevel.reset();
    } else {
        reference = GetLevelAssetReference();
    }
    LoadAndCreateLevel(reference);
}

void LevelManager::RunLevel() {
    Di::SceneContext* context = _sceneContext.get();
    Level* current = _level.get();
    if (context == nullptr || current == nullptr) {
        return;
    }
    // The installers on the level's object must be appended before Run, so that their bindings are
    // part of the run. Listeners of onLevelRun therefore hear of a level whose context has already
    // been run.
    for (Engine::Component* component : current->sceneObject()->GetComponents<Engine::Component>()) {
        if (auto* installer = dynamic_cast<Di::IInstaller*>(component)) {
            context->AddInstaller(*installer);
        }
    }
    context->Run();
    started = true;
    onLevelRun().Dispatch(current);
}

void LevelManager::LoadAndCreateLevel(const Configs::AssetReference& reference) {
    if (reference.empty()) {
        Log::Error("Is not valid runtime key.");
        FailLevel(reference, "the reference holds no key");
        return;
    }
    const std::uint64_t sceneStart = _sceneStart;
    _prevLevelAR = _currLevelAR;
    _currLevelAR = reference;
    // The template of the same reference is still held, so reloading a level skips the load. The
    // Result check matters: after a failed load the references can match while there is nothing to
    // copy.
    if (_currLevelAR == _prevLevelAR && _loadLevelHandle.Result() != nullptr) {
        Log::Info("[LevelLoader] Same level. Start instantiating...");
        Instantiate(reference, sceneStart);
        return;
    }
    Log::Info("[LevelLoader] Start loading...");
    Assets::AssetLoader& loader = Assets::AssetLoader::current();
    Assets::LoadHandle<Engine::Template> handle = loader.LoadAsync<Engine::Template>(reference.path());
    Assets::LoadHandle<Engine::Template> previous = _loadLevelHandle;
    _loadLevelHandle = handle;
    handle.Task().OnCompleted([self = _self, handle, previous, reference, sceneStart]() mutable {
        LevelManager* manager = *self;
        if (manager == nullptr) {
            return;
        }
        Engine::Template* loaded = handle.Result();
        if (loaded == nullptr) {
            std::string reason = handle.error();
            try {
                handle.Task().result(); // reads the failure, so that it is not reported again
            } catch (const std::exception& error) {
                reason = error.what();
            }
            // A failure that belongs to an earlier scene is dropped; otherwise it would start the
            // fallback level in the wrong scene or quit the game.
            if (manager->IsCurrent(sceneStart)) {
                manager->FailLevel(reference, reason);
            }
            return;
        }
        // The template loaded before stays while any copy of it lives; the manager lets go of it.
        if (previous.IsHeld() && previous.key() != handle.key()) {
            // With equal keys the release is skipped, as the new handle stands for the same key.
            // This comes before the scene check, so a load that finishes too late for its scene
            // still frees the older template.
            Assets::AssetLoader::current().Release(previous);
        }
        if (!manager->IsCurrent(sceneStart)) {
            return;
        }
        Log::Info("[LevelLoader] Loading complete. Start instantiating...");
        manager->levelTemplate = Engine::AssetRef<Engine::Template>(loaded);
        manager->Instantiate(reference, sceneStart);
    });
}

void LevelManager::Instantiate(const Configs::AssetReference& reference, std::uint64_t sceneStart) {
    Di::SceneContext* context = _sceneContext.get();
    if (context == nullptr) {
        return;
    }
    Engine::Task<Engine::SceneObject*> task =
        Assets::AssetLoader::current().InstantiateAsync(reference.path(), context->transform());
    task.OnCompleted([self = _self, task, reference, sceneStart] {
        LevelManager* manager = *self;
        Engine::SceneObject* instance = nullptr;
        std::string reason;
        // The result is read before the manager and the scene are checked, so that a copy arriving
        // too late is known and can be handed back to the loader.
        try {
            instance = task.result();
        } catch (const std::exception& error) {
            reason = error.what();
        }
        if (manager == nullptr || !manager->IsCurrent(sceneStart)) {
            if (instance != nullptr) {
                Assets::AssetLoader::current().ReleaseInstance(instance);
            }
            return;
        }
        if (instance == nullptr) {
            manager->FailLevel(reference, reason);
            return;
        }
        manager->OnInstantiated(instance, reference, sceneStart);
    });
}

void LevelManager::OnInstantiated(Engine::SceneObject* instance, const Configs::AssetReference& reference,
                                  std::uint64_t) {
    Log::Info("[LevelLoader] Instantiating complete.");
    Level* created = instance->GetComponent<Level>();
    if (created == nullptr) {
        Assets::AssetLoader::current().ReleaseInstance(instance);
        FailLevel(reference, "the level template has no Level on its root");
        return;
    }
    // RunLevel takes the level from this field, so it has to be set first.
    _level = Engine::Ref<Level>(created);
    // The loader lets go of the copy when it is destroyed with its scene.
    Engine::Ref<Engine::SceneObject> copy(instance);
    created->onDestroy().Once([copy] {
        try {
            if (Engine::SceneObject* object = copy.get()) {
                Assets::AssetLoader::current().ReleaseInstance(object);
            }
        } catch (...) {
            // Releasing a level that goes with its scene has nothing left to report.
        }
    });
    RunLevel();
}

bool LevelManager::IsCurrent(std::uint64_t sceneStart) const {
    // Both tests are needed: a load from start 3 that ends during start 4 fails on the count, and
    // one whose scene has gone before a new start fails on the context.
    return sceneStart == _sceneStart && _sceneContext.get() != nullptr;
}

void LevelManager::FailLevel(const Configs::AssetReference& reference, const std::string& reason) {
    Log::Error(Log::Format("[LevelLoader] The level {0} cannot be started: {1}",
                           reference.empty() ? std::string("(no reference)") : reference.path(), reason));
    const auto& story = levelsRef();
    if (!_triedFallback && !story.empty() && !(story.front() == reference)) {
        // Set before the call because LoadAndCreateLevel can come straight back here, as it does
        // for an empty reference. If story level 5 fails, level 0 is tried; if that fails too, the
        // flag is already set and the game quits with 1. When the first story level is the one
        // that failed, there is no second try.
        _triedFallback = true;
        actualLevelIndex = 0;
        LoadAndCreateLevel(story.front());
        return;
    }
    Log::Error(noLevel);
    Engine::Application::Quit(1);
}

} // namespace OrvelCore::Game::Levels
