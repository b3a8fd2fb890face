#pragma once

#include "framework/kernel/controllers/CoreController.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routines/Routine.h"

#include <memory>

namespace OrvelCore::Game::API {
class ISdkInitializer;
}

namespace UI {
class GraphicRaycaster;
}

namespace Audio {
class AudioListener;
}

namespace GameCore {

class LoadProgressView;
class LoadMusic;

// The load scene's work: once the publisher SDK is ready it loads "GameScene" beside the load scene
// behind the progress bar, hands the UI events and the listener over to it, waits until the level
// system has started its level, fades the bar out and unloads the load scene.
class LoadGameController : public OrvelCore::Game::Controllers::CoreController {
public:
    static constexpr const char* gameSceneName = "GameScene";
    // The engine holds a load whose activation is not allowed at this progress.
    static constexpr float heldProgress = 0.9f;
    static constexpr float fadeDuration = 0.3f; // seconds

    // Absent when the SDK part is not installed.
    Engine::Ref<OrvelCore::Game::API::ISdkInitializer> sdkInitializer;
    Engine::Ref<LoadProgressView> progressView;
    Engine::Ref<LoadMusic> loadMusic;
    // The load canvas's raycaster: the UI events of the load scene (the event system is the world's).
    Engine::Ref<UI::GraphicRaycaster> eventSystem;
    Engine::Ref<Audio::AudioListener> audioListener;

    static void Describe(Engine::ClassInfo<LoadGameController, CoreController>& c) {
        c.InjectOptional("sdkInitializer", &LoadGameController::sdkInitializer)
            .Inject("progressView", &LoadGameController::progressView)
            .Inject("loadMusic", &LoadGameController::loadMusic)
            .Inject("eventSystem", &LoadGameController::eventSystem)
            .Inject("audioListener", &LoadGameController::audioListener);
    }

    // Loads at once without an SDK initializer or with one already initialised, else once it is.
    void Construct() override;
    void Dispose() override;

    // Logs "LoadGameController: Load" and runs the load on the progress view.
    void Load();

private:
    Engine::Routine RunLoad();

    bool _loading = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace GameCore
