#pragma once

#include "framework/kernel/states/SceneStateHandler.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

#include <memory>

namespace OrvelCore::Game::Tools::EventCatcherService {
class EventCatcher;
}

namespace OrvelCore::Game::UI {
class ILevelStartWindow;
}

namespace OrvelSignals::Api {
class ISignalCallback;
}

namespace GameCore {

// Turns the player's first touch of the configured kind into the hide of the level-start window, and
// on every switch of the scene's state switches the collected controllers by their states.
class GameSceneStateHandler : public OrvelCore::Game::States::SceneStateHandler {
public:
    Engine::Ref<OrvelCore::Game::Tools::EventCatcherService::EventCatcher> eventCatcher;
    Engine::Ref<OrvelCore::Game::UI::ILevelStartWindow> levelStartWindow;

    static void Describe(Engine::ClassInfo<GameSceneStateHandler, SceneStateHandler>& c) {
        c.Inject("eventCatcher", &GameSceneStateHandler::eventCatcher)
            .Inject("levelStartWindow", &GameSceneStateHandler::levelStartWindow);
    }

    void Construct() override;
    void Dispose() override;

private:
    std::shared_ptr<OrvelSignals::Api::ISignalCallback> _firstTouch;
    std::shared_ptr<OrvelSignals::Api::ISignalCallback> _switch;
};

} // namespace GameCore
