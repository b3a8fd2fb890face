/*
 * Changes scenes in one pass: refuse a repeated or unknown request, announce the load on the
 * project hub, then load behind the overlay or directly.
 */
#include "framework/levels_economy/levels/SceneLoader.h"

#include "foundation/declarations/OVSgnlPrj.h"
#include "framework/ui/transition/TransitionOverlay.h"
#include "framework/ui/transition/TransitionOverlayManager.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/log/Log.h"

namespace OrvelCore::Game::Levels {

void SceneLoader::Load(const std::string& name) {
    if (_loading) {
        Log::Warning(
            Log::Format("[SceneLoader] A scene load is under way: the load of {0} is ignored.", name));
        return;
    }
    // Checked before the loading flag is set, so a wrong name does not block a later valid load.
    if (!Engine::SceneManager::HasScene(name)) {
        Log::Error(Log::Format("[SceneLoader] There is no scene {0} to load.", name));
        return;
    }
    // Set before the dispatch, so a signal handler that calls Load again is turned away. Nothing
    // here clears it: the loader serves one scene, which the load replaces.
    _loading = true;
    projectHub->Get<Misc::OVSgnlPrj::BaseSignals::SceneLoad>().Dispatch();

    UI::TransitionOverlayManager* manager = transitionOverlayManager.get();
    UI::TransitionOverlay* overlay = manager != nullptr ? manager->overlay() : nullptr;
    if (overlay == nullptr) {
        Log::Warning(Log::Format("[SceneLoader] No transition overlay: {0} loads at once.", name));
        Engine::SceneManager::LoadScene(name, Engine::LoadSceneMode::Single);
        return;
    }
    // The overlay outlives this scene and its loader: the handler holds the name alone.
    overlay->onShowComplete().Once(
        [name] { Engine::SceneManager::LoadScene(name, Engine::LoadSceneMode::Single); });
    // Shown only after the handler is attached, so a completion raised during Show is not missed.
    overlay->Show();
}

} // namespace OrvelCore::Game::Levels
