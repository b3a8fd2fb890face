#pragma once

#include "foundation/declarations/OVSgnl.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/levels_economy/levels/LevelManager.h"
#include "framework/test_support/LevelsScene.h"
#include "framework/ui/transition/TransitionOverlay.h"
#include "framework/ui/transition/TransitionOverlayManager.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/FrameHook.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "platform/engine/prefs/Preferences.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/savefile/LayerSettings.h"
#include "platform/savefile/SaveFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace LevelsTest {

using FrameworkTesting::TestSceneInstaller;

// An overlay that covers and uncovers in _duration seconds of unscaled time.
class TestTransitionOverlay : public OrvelCore::Game::UI::TransitionOverlay {
public:
    float _duration = 0.1f;
    bool covered = false;
    int shows = 0;
    int hides = 0;

    void Initialize() override {
        sceneObject()->SetActive(true);
        covered = true;
    }
    void Show() override {
        ++shows;
        SetActive(true);
        sceneObject()->SetActive(true);
        onShowStart().Dispatch();
        After([this] {
            covered = true;
            onShowComplete().Dispatch();
        });
    }
    void Hide() override {
        ++hides;
        onHideStart().Dispatch();
        After([this] {
            covered = false;
            SetActive(false);
            sceneObject()->SetActive(false);
            onHideComplete().Dispatch();
        });
    }

    static void
    Describe(Engine::ClassInfo<TestTransitionOverlay, OrvelCore::Game::UI::TransitionOverlay>& c) {
        c.Name("TestTransitionOverlay").Field("_duration", &TestTransitionOverlay::_duration);
    }

private:
    // Runs done once _duration unscaled seconds have passed (in the frame's Update phase; at once for 0).
    void After(std::function<void()> done) {
        if (_duration <= 0.0f) {
            done();
            return;
        }
        const float due = Engine::Time::unscaledTime() + _duration;
        auto hook = std::make_shared<Engine::FrameHook>();
        *hook = Engine::World::current().AddHook(Engine::FramePhase::Update, [hook, due, done] {
            if (Engine::Time::unscaledTime() + 1e-4f < due) {
                return;
            }
            std::shared_ptr<Engine::FrameHook> keep = hook;
            keep->Reset();
            done();
        });
        _pending.push_back(hook);
    }

    std::vector<std::shared_ptr<Engine::FrameHook>> _pending;
};

inline std::filesystem::path SourceFolder() {
    const char* source = std::getenv("OV_TEST_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".");
}

// A copy of the shipped test data as the assets root (with the game's scene UI, which the test scenes
// place beside their cameras), a fresh save folder, a fresh root container and level manager, and a
// world whose project context runs the framework's project installer.
class LevelsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        _previousAssetsRoot = Engine::Assets::root();
        RegisterTypes();
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        root =
            std::filesystem::temp_directory_path() / ("ov-levels-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        FrameworkTesting::CopyLevelsData(SourceFolder(), root);
        Engine::Application::SetDataPaths(root / "Saves", root / "Cache");
        Engine::Preferences::Reload();
        saveSettings =
            SaveFile::LayerSettings::FromFile(SaveFile::LayerSettings::DefaultSettingsFile(), root / "Saves");
        saveSettings.kdfIterations = 1000;
        saveSettings.fsync = false;
        SaveFile::Configure(saveSettings);
        NewWorld();
    }

    void TearDown() override {
        EndWorld();
        Engine::Assets::SetRoot(_previousAssetsRoot);
        Engine::Resources::SetRoot({});
        Engine::Preferences::Reload();
        Engine::Application::Reset();
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }

    static void RegisterTypes() { FrameworkTesting::RegisterLevelsSceneTypes<TestTransitionOverlay>(); }

    // A new run over the same files: a new world, root container and manager; the save files are
    // read again.
    void NewWorld(const std::string& resources = "Resources") {
        EndWorld();
        SaveFile::Configure(saveSettings);
        Engine::Preferences::Reload();
        world = FrameworkTesting::StartLevelsWorld(root, resources);
    }

    void EndWorld() { FrameworkTesting::EndLevelsWorld(world); }

    // Writes an authored file below the assets root (".json" added).
    void Write(const std::string& assetPath, const std::string& content) {
        const std::filesystem::path file = root / "Assets" / (assetPath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << content;
    }
    void Remove(const std::string& assetPath) {
        std::filesystem::remove(root / "Assets" / (assetPath + ".json"));
    }

    OrvelCore::Game::Levels::LevelManager& manager() {
        return OrvelCore::Game::Levels::LevelManager::instance();
    }

    // Loads the scene and runs frames until the manager's level is ready (at most the given
    // seconds); gives the level (nullptr when none became ready or the game quit).
    OrvelCore::Game::Levels::Level* LoadScene(const std::string& name, float seconds = 2.0f) {
        Engine::SceneManager::LoadScene(name);
        return RunUntilReady(seconds);
    }
    // Runs frames until a level other than previous (which must have gone) is ready.
    OrvelCore::Game::Levels::Level* RunUntilReady(float seconds = 2.0f,
                                                  Engine::Ref<OrvelCore::Game::Levels::Level> previous = {}) {
        return FrameworkTesting::RunUntilLevelReady(*world, seconds, previous);
    }

    TestTransitionOverlay* overlay() {
        auto* found = Engine::FindObjectOfType<TestTransitionOverlay>(true);
        return found;
    }

    // Leaves the level through the given step (Next, Restart, Skip) and runs until the next level of
    // the reloaded scene is ready.
    OrvelCore::Game::Levels::Level* Leave(OrvelCore::Game::Levels::Level* level,
                                          void (OrvelCore::Game::Levels::Level::*step)()) {
        Engine::Ref<OrvelCore::Game::Levels::Level> previous(level);
        (level->*step)();
        return RunUntilReady(3.0f, previous);
    }

    // Runs frames for the given seconds.
    void Run(float seconds) { world->RunFor(seconds); }

    int SavedLevel() { return manager().levelNumSaveProperty->value(); }
    bool SavedWin() { return manager().levelPrevPlayedIndexWin->value(); }

    std::filesystem::path root;
    SaveFile::LayerSettings saveSettings;
    std::unique_ptr<Engine::World> world;

private:
    std::filesystem::path _previousAssetsRoot;
};

} // namespace LevelsTest
