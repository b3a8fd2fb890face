// The level system's costs, headless: one Next cycle of a test level (the overlay shows and hides at
// once; the start-up wait passes on the engine's virtual clock) and the choice of the level to load.
// There is no peer: the figure is the wall time of the frames a cycle takes.
#include "foundation/cameras/CameraReferenceTypes.h"
#include "foundation/event_catchers/EventCatcherTypes.h"
#include "framework/kernel/config/DataConfigTypes.h"
#include "framework/kernel/installers/InstallerTypes.h"
#include "framework/kernel/installers/OrvelCoreProjectInstaller.h"
#include "framework/kernel/installers/OrvelCoreSceneInstaller.h"
#include "framework/kernel/settings/Settings.h"
#include "framework/kernel/states/StateTypes.h"
#include "framework/levels_economy/cameras/CameraTypes.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/levels_economy/levels/LevelManager.h"
#include "framework/levels_economy/levels/LevelTypes.h"
#include "framework/ui/UiFrameworkTypes.h"
#include "framework/ui/transition/TransitionOverlay.h"
#include "platform/camera_rig/CameraRigTypes.h"
#include "platform/di/Container.h"
#include "platform/di/ContextTypes.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/camera/CameraTypes.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/prefs/Preferences.h"
#include "platform/engine/scenes/SceneFiles.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/savefile/LayerSettings.h"
#include "platform/ui/serialization/UiTypes.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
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
    static void DescribeFields(Engine::FieldTable<InstantOverlay>& table) {
        table.Inherit<OrvelCore::Game::UI::TransitionOverlay>();
    }
};

class BenchSceneInstaller : public OrvelCore::Game::Installers::SceneContext::OrvelCoreSceneInstaller {
public:
    static void DescribeFields(Engine::FieldTable<BenchSceneInstaller>&) {}

protected:
    std::string currSceneName() const override { return "GameScene"; }
    void BindSeasonStepProgressDisplayBuilder(Di::Container&) override {}
};

// The tests' level data in a folder of its own (its scenes place the game's scene UI and the cameras),
// a save folder, a world with its project context.
class LevelsRun {
public:
    LevelsRun() {
        OrvelCore::Game::GameSettings::EnsureSettingsTypesRegistered();
        OrvelCore::Game::Configs::DataConfigs::RegisterDataConfigTypes();
        OrvelCore::Game::Installers::RegisterInstallerTypes();
        OrvelCore::Game::States::RegisterStateTypes();
        OrvelCore::Game::Levels::RegisterLevelTypes();
        Di::RegisterContextTypes();
        Engine::RegisterCameraTypes();
        CameraRig::RegisterCameraRigTypes();
        UI::RegisterUiTypes();
        OrvelCore::Game::UI::RegisterUiFrameworkTypes();
        OrvelCore::Game::Cameras::RegisterCameraReferenceTypes();
        OrvelCore::Game::Cameras::RegisterVirtualCameraTypes();
        OrvelCore::Game::Tools::EventCatcherService::RegisterEventCatcherTypes();
        Engine::ComponentRegistry::Register<InstantOverlay>("TestTransitionOverlay");
        Engine::ComponentRegistry::Register<BenchSceneInstaller>("TestSceneInstaller");

        _root = std::filesystem::temp_directory_path() / ("ov-bench-levels-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "Saves");
        std::filesystem::copy(std::filesystem::path(OV_SOURCE_DIR) /
                                  "framework/levels_economy/tests/data/Assets",
                              _root / "Assets", std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(_root / "Assets" / "UI");
        std::filesystem::copy_file(std::filesystem::path(OV_SOURCE_DIR) / "GameCore/UI/SceneUI.json",
                                   _root / "Assets/UI/SceneUI.json");
        Engine::Application::SetDataPaths(_root / "Saves", _root / "Cache");
        Engine::Preferences::Reload();
        SaveFile::LayerSettings settings = SaveFile::LayerSettings::FromFile(
            SaveFile::LayerSettings::DefaultSettingsFile(), _root / "Saves");
        settings.fsync = false;
        SaveFile::Configure(settings);
        Di::Container::ResetRoot();
        LevelManager::ResetInstance();
        Engine::Assets::SetRoot(_root / "Assets");
        Engine::Resources::SetRoot(_root / "Assets" / "Resources");
        _world = std::make_unique<Engine::World>();
        Di::ProjectContext::SetSetUp([](Di::ProjectContext& project) {
            project.AddInstaller(
                *project.sceneObject()
                     ->AddComponent<
                         OrvelCore::Game::Installers::ProjectContext::OrvelCoreProjectInstaller>());
        });
        Engine::SceneManager::UseSceneFiles(_root / "Assets" / "Scenes");
        Engine::SceneManager::LoadScene("GameScene");
        _level = RunUntilNewLevel({});
    }
    ~LevelsRun() {
        _world->Shutdown();
        _world.reset();
        Di::ProjectContext::SetSetUp(nullptr);
        LevelManager::ResetInstance();
        Di::Container::ResetRoot();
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
        for (int frame = 0; frame < 600; ++frame) {
            _world->Step(1.0f / 60.0f);
            Level* level = LevelManager::initialized() ? LevelManager::instance().level() : nullptr;
            if (level != nullptr && level->started() && previous.get() == nullptr) {
                return level;
            }
        }
        throw std::runtime_error("no level became ready");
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
