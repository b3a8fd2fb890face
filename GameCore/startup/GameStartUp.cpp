/*
 * Takes the game from a bare world to running contexts, and tells the caller whether that worked.
 * StartUp does it in one fixed sequence: types, folders, saves, layers and scenes come first,
 * because the contexts started after them build on these. It opens no scene itself; the caller
 * loads the load scene once StartUp has returned true. GameSceneFailed can then be polled while
 * the game runs, and ShutDown comes last, after the world is gone.
 */
#include "GameCore/startup/GameStartUp.h"

#include "GameCore/GameTypes.h"
#include "GameCore/startup/AudioSwitches.h"
#include "GameCore/startup/CompositionLog.h"
#include "foundation/animation/AnimationTypes.h"
#include "foundation/arrangers/ArrangerTypes.h"
#include "foundation/bounds/BoundsTypes.h"
#include "foundation/cameras/CameraReferenceTypes.h"
#include "foundation/di/ContainerAddonTypes.h"
#include "foundation/event_catchers/EventCatcherTypes.h"
#include "foundation/tools/ToolsTypes.h"
#include "framework/kernel/balance/BalanceTypes.h"
#include "framework/kernel/config/DataConfigTypes.h"
#include "framework/kernel/contexts/PreProjectContext.h"
#include "framework/kernel/installers/InstallerTypes.h"
#include "framework/kernel/settings/Settings.h"
#include "framework/kernel/states/StateTypes.h"
#include "framework/levels_economy/cameras/CameraTypes.h"
#include "framework/levels_economy/levels/LevelTypes.h"
#include "framework/ui/UiFrameworkTypes.h"
#include "idle_arcade/IdleArcadeTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/camera_rig/CameraRigTypes.h"
#include "platform/di/Container.h"
#include "platform/di/ContextTypes.h"
#include "platform/di/ProjectContext.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/camera/CameraTypes.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/RenderTypes.h"
#include "platform/engine/scenes/SceneFiles.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavigationTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderComponentTypes.h"
#include "platform/savefile/LayerSettings.h"
#include "platform/spline/SplineTypes.h"
#include "platform/ui/serialization/UiTypes.h"
#include "platform/walker/WalkerTypes.h"

#include <exception>
#include <stdexcept>
#include <system_error>

namespace GameCore {

// The game's own types come last, after the layers they build on. Nothing here guards against a
// second call, yet GameRun restarts the game within one process and so runs this again: each
// registration has to tolerate being repeated.
void RegisterTypes() {
    Engine::RegisterRenderTypes();
    Render::RegisterRenderComponentTypes();
    Engine::RegisterCameraTypes();
    Audio::RegisterAudioTypes();
    Di::RegisterContextTypes();
    Physics::RegisterPhysicsTypes();
    CameraRig::RegisterCameraRigTypes();
    Spline::RegisterSplineTypes();
    Walker::RegisterWalkerTypes();
    Navigation::RegisterNavigationTypes();
    UI::RegisterUiTypes();
    OrvelCore::Game::Misc::RegisterAnimationTypes();
    OrvelCore::Game::Misc::RegisterBoundsTypes();
    OrvelCore::Game::Misc::RegisterArrangerTypes();
    OrvelCore::Game::Cameras::RegisterCameraReferenceTypes();
    OrvelCore::Game::Tools::EventCatcherService::RegisterEventCatcherTypes();
    OrvelCore::Tools::RegisterToolsTypes();
    OrvelCore::Tools::ContainerAddons::RegisterContainerAddonTypes();
    OrvelCore::Game::GameSettings::EnsureSettingsTypesRegistered();
    OrvelCore::Game::Configs::DataConfigs::RegisterDataConfigTypes();
    OrvelCore::Game::Installers::RegisterInstallerTypes();
    OrvelCore::Game::Balance::RegisterBalanceTypes();
    OrvelCore::Game::States::RegisterStateTypes();
    OrvelCore::Game::Levels::RegisterLevelTypes();
    OrvelCore::Game::Cameras::RegisterVirtualCameraTypes();
    OrvelCore::Game::UI::RegisterUiFrameworkTypes();
    OrvelSDK::Modules::IdleArcade::RegisterIdleArcadeTypes();
    RegisterGameTypes();
}

std::filesystem::path AuthoredDataFolder() {
    return OV_GAMECORE_FOLDER;
}

std::filesystem::path ContentFolder() {
    return OV_CONTENT_FOLDER;
}

bool StartUp(const std::filesystem::path& authoredData, const std::filesystem::path& content) {
    using OrvelCore::Game::Contexts::PreProjectContext;
    // A std::exception from any step below ends in the handler, which logs its text and returns
    // false. Steps already done are not undone: when the content folder is missing, the types stay
    // registered while the asset roots have not been set.
    try {
        RegisterTypes();
        std::error_code unreadable;
        // With an error_code this check does not throw, so a folder that is absent and one that
        // cannot be examined both give false and end in the same message.
        if (!std::filesystem::is_directory(content, unreadable)) {
            throw std::runtime_error(Log::Format(
                "the content folder {0} is missing: the build step raft_content makes it (build the target "
                "content_files, or the whole build)",
                content.string()));
        }
        Engine::Assets::SetRoot(authoredData);
        Engine::Assets::SetContentRoot(content);
        Engine::Resources::SetRoot({});
        // The data path has to be final by now, which is why GameRun calls SetDataPaths before
        // StartUp.
        SaveFile::Configure(Engine::Application::persistentDataPath());
        // The layer names go to the world that is current at this moment, so the caller must
        // create its world first.
        Engine::World& world = Engine::World::current();
        world.layers().SetLayerName(groundColliderLayer, "GroundCollider");
        world.layers().SetLayerName(seaColliderLayer, "SeaCollider");
        // The scenes follow the authored data: a StartUp given "/data" reads them from
        // "/data/Scenes".
        Engine::SceneManager::UseSceneFiles(authoredData / "Scenes");
        Engine::Application::RunLoadHooks();

        // As the load scene's runner: the pre-project context first, then the project context.
        PreProjectContext& preProject = PreProjectContext::instance();
        preProject.Initialize();
        Di::ProjectContext& project = Di::ProjectContext::instance();
        // Needs the project container, where the switches are resolved, and the asset roots set
        // above, through which the groups are loaded. A switch or group not found is only logged
        // and does not fail the start.
        FollowAudioSwitches(project.container());

        // The pre-project context is listed with the root container's bindings, the project
        // context with those of its own container.
        LogComposition("PreProjectContext", preProject, Di::Container::root());
        LogComposition("ProjectContext", project, project.container());
        return true;
    } catch (const std::exception& error) {
        Log::Error(Log::Format("The game's composition failed: {0}", error.what()));
        return false;
    }
}

// A scene that is not loaded counts as no failure, so this can be asked before the game scene has
// opened.
bool GameSceneFailed() {
    Engine::Scene* scene = Engine::SceneManager::GetSceneByName("GameScene");
    if (scene == nullptr) {
        return false;
    }
    for (const Di::SceneContext* context : scene->FindObjectsOfType<Di::SceneContext>(true)) {
        // Both flags are needed: a context that has not run yet, or one still running, is no
        // fault. One context that has run and ended is enough.
        if (context->hasRun() && context->hasEnded()) {
            return true;
        }
    }
    return false;
}

void ShutDown() {
    Di::Container::ResetRoot();
}

} // namespace GameCore
