/*
 * Carries the player from the load scene to the game scene in one routine. Construct calls Load at
 * once or from the SDK's initialise event, and Load starts RunLoad on the progress view. RunLoad
 * loads the game scene additively but holds its activation until the load canvas's raycaster is
 * gone, then silences the load scene and makes the game scene active. The load scene goes last,
 * because the view that runs the routine belongs to it.
 */
#include "GameCore/scenes/LoadGameController.h"

#include "GameCore/scenes/LoadSceneViews.h"
#include "framework/levels_economy/ads/api/ISdkInitializer.h"
#include "framework/levels_economy/levels/LevelManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/tween/Ease.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/tweens/UiTweens.h"

#include <memory>

namespace GameCore {

namespace {
using OrvelCore::Game::Levels::LevelManager;
constexpr float firstWait = 0.1f; // seconds
} // namespace

void LoadGameController::Construct() {
    CoreController::Construct();
    OrvelCore::Game::API::ISdkInitializer* sdk = sdkInitializer.get();
    if (sdk == nullptr || sdk->initialized) {
        Load();
        return;
    }
    // The event can fire after this controller is disposed. The weak pointer expires once Dispose
    // drops the one strong reference, so the callback then leaves this untouched.
    sdk->onInitialize.Once([this, alive = std::weak_ptr<bool>(_alive)] {
        if (!alive.expired()) {
            Load();
        }
    });
}

void LoadGameController::Dispose() {
    _alive.reset();
    CoreController::Dispose();
}

void LoadGameController::Load() {
    // The flag is never cleared, so a second call cannot load the game scene twice.
    if (_loading) {
        return;
    }
    _loading = true;
    Log::Info("LoadGameController: Load");
    progressView->StartRoutine(RunLoad());
}

// Members are read only before the first co_await. After it the body uses locals and static
// constants, and later edits must keep to that because the controller may be gone.
Engine::Routine LoadGameController::RunLoad() {
    // Kept by the routine: the controller goes with the load scene's context before the routine ends.
    Engine::Ref<LoadProgressView> view = progressView;
    Engine::Ref<LoadMusic> music = loadMusic;
    Engine::Ref<UI::GraphicRaycaster> events = eventSystem;
    Engine::Ref<Audio::AudioListener> listener = audioListener;
    Engine::Scene* loadScene = view->sceneObject()->scene();

    Log::Info("LoadGameController: Run Load");
    co_await Engine::WaitForSeconds{firstWait};
    const Engine::AsyncOperation load =
        Engine::SceneManager::LoadSceneAsync(gameSceneName, Engine::LoadSceneMode::Additive);
    // With activation held, the load stops at 0.9 and isDone stays false, so the loop below has to
    // test progress as well.
    load.SetAllowSceneActivation(false);
    while (load.progress() < heldProgress && !load.isDone()) {
        view->SetProgress(load.progress());
        co_await Engine::NextFrame{};
    }
    co_await Engine::WaitForSeconds{firstWait};
    // The game scene brings its own raycaster: the load canvas's goes before the game scene wakes.
    if (UI::GraphicRaycaster* raycaster = events.get()) {
        // The immediate form takes effect on this line, ahead of the activation allowed just
        // below.
        Engine::DestroyImmediate(raycaster);
    }
    view->SetProgress(heldProgress);
    load.SetAllowSceneActivation(true);
    // Activation has to finish first, or the lookup by name further down could miss the game
    // scene.
    while (!load.isDone()) {
        co_await Engine::NextFrame{};
    }
    if (LoadMusic* playing = music.get()) {
        playing->Mute();
    }
    // This removes the whole object that carries the listener, along with its other components.
    if (Audio::AudioListener* ears = listener.get()) {
        Engine::Destroy(ears->sceneObject());
    }
    if (Engine::Scene* game = Engine::SceneManager::GetSceneByName(gameSceneName)) {
        Engine::SceneManager::SetActiveScene(*game);
    }
    view->SetProgress(1.0f);
    // The instance is asked for only after initialized() is true, hence two waits in this order.
    // The full bar stays up during both.
    while (!LevelManager::initialized()) {
        co_await Engine::NextFrame{};
    }
    while (!LevelManager::instance().started) {
        co_await Engine::NextFrame{};
    }
    if (UI::CanvasGroup* group = view->group()) {
        // The flag is shared with the callback because a plain local would be gone if the tween
        // completed after the routine had been stopped. Without a canvas group the fade is skipped
        // and the unload follows directly.
        auto faded = std::make_shared<bool>(false);
        UI::Tweens::Fade(*group, 0.0f, fadeDuration).SetEase(Tween::Ease::Linear).OnComplete([faded] {
            *faded = true;
        });
        while (!*faded) {
            co_await Engine::NextFrame{};
        }
    }
    if (loadScene != nullptr) {
        Engine::SceneManager::UnloadSceneAsync(*loadScene);
    }
}

} // namespace GameCore
