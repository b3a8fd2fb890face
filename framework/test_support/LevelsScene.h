#pragma once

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
#include "platform/camera_rig/CameraRigTypes.h"
#include "platform/di/Container.h"
#include "platform/di/ContextTypes.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/camera/CameraTypes.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/scenes/SceneFiles.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/tween/Runner.h"
#include "platform/ui/serialization/UiTypes.h"

#include <filesystem>
#include <memory>
#include <string>

// The levels' test scenes (framework/levels_economy/tests/data): what they place registered, their
// files copied into a folder of their own, a world over them whose project context runs the
// framework's project installer, and frames run until a level is ready. Shared by the levels' tests
// and their benchmark.
namespace FrameworkTesting {

// The game scene's installer as the test scenes hold it ("TestSceneInstaller").
class TestSceneInstaller : public OrvelCore::Game::Installers::SceneContext::OrvelCoreSceneInstaller {
public:
    static void
    Describe(Engine::ClassInfo<TestSceneInstaller,
                               OrvelCore::Game::Installers::SceneContext::OrvelCoreSceneInstaller>& c) {
        c.Name("TestSceneInstaller");
    }

protected:
    std::string currSceneName() const override { return "GameScene"; }
    void BindSeasonStepProgressDisplayBuilder(Di::Container&) override {}
};

// Registers what the test scenes place: the framework's types, the scene UI, the cameras, the test
// installer, and Overlay, which declares itself as their "TestTransitionOverlay".
template <typename Overlay>
void RegisterLevelsSceneTypes() {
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
    Engine::Register<Overlay, TestSceneInstaller>();
}

// Copies the test scenes' assets from the source tree into root/Assets, with the game's scene UI (and
// the joystick it places) that they place beside their cameras, and makes root/Saves.
inline void CopyLevelsData(const std::filesystem::path& sourceFolder, const std::filesystem::path& root) {
    std::filesystem::copy(sourceFolder / "framework/levels_economy/tests/data/Assets", root / "Assets",
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(root / "Assets" / "UI");
    std::filesystem::copy_file(sourceFolder / "GameCore/UI/SceneUI.json", root / "Assets/UI/SceneUI.json");
    std::filesystem::copy_file(sourceFolder / "GameCore/UI/Joystick.json", root / "Assets/UI/Joystick.json");
    std::filesystem::create_directories(root / "Saves");
}

// A new world over root/Assets (resources from the named folder in it) with a fresh root container and
// level manager; its project context runs the framework's project installer and its scenes are the
// files of root/Assets/Scenes.
inline std::unique_ptr<Engine::World> StartLevelsWorld(const std::filesystem::path& root,
                                                       const std::string& resources = "Resources") {
    Di::Container::ResetRoot();
    OrvelCore::Game::Levels::LevelManager::ResetInstance();
    Engine::Assets::SetRoot(root / "Assets");
    Engine::Resources::SetRoot(root / "Assets" / resources);
    auto world = std::make_unique<Engine::World>();
    Di::ProjectContext::SetSetUp([](Di::ProjectContext& project) {
        auto* installer =
            project.sceneObject()
                ->AddComponent<OrvelCore::Game::Installers::ProjectContext::OrvelCoreProjectInstaller>();
        project.AddInstaller(*installer);
    });
    Engine::SceneManager::UseSceneFiles(root / "Assets" / "Scenes");
    return world;
}

// Ends the world StartLevelsWorld made (nothing when there is none), with its tweens, project set-up,
// level manager and root container.
inline void EndLevelsWorld(std::unique_ptr<Engine::World>& world) {
    if (world == nullptr) {
        return;
    }
    Tween::Runner::shared().KillAll();
    world->Shutdown();
    world.reset();
    Di::ProjectContext::SetSetUp(nullptr);
    OrvelCore::Game::Levels::LevelManager::ResetInstance();
    Di::Container::ResetRoot();
}

// Runs frames of 1/60 s for at most the given seconds until the manager's level is ready and previous
// (a level that must have gone first) is gone; the level, or nullptr when none became ready or the
// game quit.
inline OrvelCore::Game::Levels::Level*
RunUntilLevelReady(Engine::World& world, float seconds,
                   const Engine::Ref<OrvelCore::Game::Levels::Level>& previous = {}) {
    using OrvelCore::Game::Levels::LevelManager;
    const float step = 1.0f / 60.0f;
    for (float passed = 0.0f; passed < seconds; passed += step) {
        world.Step(step);
        OrvelCore::Game::Levels::Level* level =
            LevelManager::initialized() ? LevelManager::instance().level() : nullptr;
        if (level != nullptr && level->started() && previous.get() == nullptr) {
            return level;
        }
        if (Engine::Application::isQuitRequested()) {
            return nullptr;
        }
    }
    return nullptr;
}

} // namespace FrameworkTesting
