#pragma once

#include "foundation/signals/SignalHub.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

#include <string>

namespace OrvelCore::Game::UI {
class TransitionOverlayManager;
}

namespace OrvelCore::Game::Levels {

// Replaces the current scene behind the transition overlay: the scene is loaded once the overlay has
// fully covered the screen. One per scene.
class SceneLoader {
public:
    static void Describe(Engine::ClassInfo<SceneLoader>& c) {
        c.Inject("projectHub", &SceneLoader::projectHub, "Project")
            .Inject("currSceneName", &SceneLoader::currSceneName, "CurrSceneName")
            .InjectOptional("transitionOverlayManager", &SceneLoader::transitionOverlayManager);
    }

    OrvelSignals::SignalHub* projectHub = nullptr;
    std::string currSceneName;
    // Optional: without a manager (no template in the settings) scenes load at once.
    Engine::Ref<UI::TransitionOverlayManager> transitionOverlayManager;

    // Dispatches the scene-load signal on the project hub, then loads the scene as the only one once
    // the overlay is shown (at once, with a warning, without an overlay). A second Load while one is
    // under way is ignored with a warning; an unknown scene is an error and does nothing.
    void Load(const std::string& name);
    void Restart() { Load(currSceneName); }

    bool loading() const { return _loading; }

private:
    bool _loading = false;
};

} // namespace OrvelCore::Game::Levels
