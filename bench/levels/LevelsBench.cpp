// The level system's costs, headless: one Next cycle of a test level (the overlay shows and hides at
// once; the start-up wait passes on the engine's virtual clock) and the choice of the level to load.
// There is no peer: the figure is the wall time of the frames a cycle takes.
#include "framework/levels_economy/levels/Level.h"
#include "framework/levels_economy/levels/LevelManager.h"
#include "framework/test_support/LevelsScene.h"
#include "framework/ui/transition/TransitionOverlay.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/World.h"
#include "platform/engine/prefs/Preferences.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/savefile/LayerSettings.h"
#include "platform/savefile/SaveFile.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using OrvelCore::Game::Levels::Level;
using OrvelCore::Game::Levels::LevelManager;

// An overlay that covers and uncovers at once.
class InstantOverlay : public OrvelCore::Game::UI::TransitionOverlay {
public:
    void Initialize() override {}
    void Show() override {
        onShowStart().Dispatch();
        onShowComplete().Dispatch();
    }
    void Hide() override {
        onHideStart().Dispatch();
        onHideComplete().Dispatch();
    }
    static void Describe(Engine::ClassInfo<InstantOverlay, OrvelCore::Game::UI::TransitionOverlay>&) {}
};

// The tests' level data in a folder of its own (its scenes place the game's scene UI and the cameras),
// a save folder, a world with its project context.
class LevelsRun {
public:
    LevelsRun() {
        FrameworkTesting::RegisterLevelsSceneTypes<InstantOverlay>();
        _root = std::filesystem::temp_directory_path() / ("ov-bench-levels-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
        FrameworkTesting::CopyLevelsData(OV_SOURCE_DIR, _root);
        Engine::Application::SetDataPaths(_root / "Saves", _root / "Cache");
        Engine::Preferences::Reload();
        SaveFile::LayerSettings settings = SaveFile::LayerSettings::FromFile(
            SaveFile::LayerSettings::DefaultSettingsFile(), _root / "Saves");
        settings.fsync = false;
        SaveFile::Configure(settings);
        _world = FrameworkTesting::StartLevelsWorld(_root);
        Engine::SceneManager::LoadScene("GameScene");
        _level = RunUntilNewLevel({});
    }
    ~LevelsRun() {
        FrameworkTesting::EndLevelsWorld(_world);
        Engine::Assets::SetRoot({});
        Engine::Resources::SetRoot({});
        Engine::Application::Reset();
        std::error_code error;
        std::filesystem::remove_all(_root, error);
    }

    // Next on the current level, then frames until the reloaded scene's level is ready.
    void NextCycle() {
        Engine::Ref<Level> previous(_level);
        _level->Next();
        _level = RunUntilNewLevel(previous);
    }

private:
    Level* RunUntilNewLevel(const Engine::Ref<Level>& previous) {
        Level* level = FrameworkTesting::RunUntilLevelReady(*_world, 10.0f, previous);
        if (level == nullptr) {
            throw std::runtime_error("no level became ready");
        }
        return level;
    }

    std::filesystem::path _root;
    std::unique_ptr<Engine::World> _world;
    Level* _level = nullptr;
};

void BM_NextCycle(benchmark::State& state) {
    Log::ScopedSink quiet([](const Log::Entry&) {});
    LevelsRun run;
    for (auto _ : state) {
        run.NextCycle();
    }
}
BENCHMARK(BM_NextCycle)->Unit(benchmark::kMicrosecond);

void BM_GetLevelAssetReference(benchmark::State& state) {
    Log::ScopedSink quiet([](const Log::Entry&) {});
    LevelsRun run;
    LevelManager& manager = LevelManager::instance();
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager.GetLevelAssetReference());
    }
}
BENCHMARK(BM_GetLevelAssetReference);

} // namespace
