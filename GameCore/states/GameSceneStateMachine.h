#pragma once

#include "foundation/signals/ABaseSignal.h"
#include "framework/kernel/states/State.h"
#include "framework/kernel/states/StateMachine.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace OrvelCore::Game::Levels {
class Level;
}

namespace OrvelSignals::Api {
class ISignalCallback;
}

namespace GameCore {

// The game scene's four states: the level shown and waiting for the first touch, play, a mini-game,
// and the end. The hide of the level-start window starts play (once), a revive returns to it,
// mini-games enter and leave theirs, a level-end window ends.
namespace GameStates {
struct Start : OrvelCore::Game::States::State {
    static constexpr const char* Id = "Start";
    std::string id() const override { return Id; }
};
struct Play : OrvelCore::Game::States::State {
    static constexpr const char* Id = "Play";
    std::string id() const override { return Id; }
};
struct MiniGame : OrvelCore::Game::States::State {
    static constexpr const char* Id = "MiniGame";
    std::string id() const override { return Id; }
};
struct End : OrvelCore::Game::States::State {
    static constexpr const char* Id = "End";
    std::string id() const override { return Id; }
};
} // namespace GameStates

class GameSceneStateMachine
    : public OrvelCore::Game::States::StateMachine<GameStates::Start, GameStates::Play, GameStates::MiniGame,
                                                   GameStates::End>,
      public Di::IDisposable {
public:
    using Base = OrvelCore::Game::States::StateMachine<GameStates::Start, GameStates::Play,
                                                       GameStates::MiniGame, GameStates::End>;

    Engine::Ref<OrvelCore::Game::Levels::Level> level;

    static void Describe(Engine::ClassInfo<GameSceneStateMachine, OrvelCore::Game::States::StateMachine<>,
                                           Di::IDisposable>& c) {
        c.Inject("level", &GameSceneStateMachine::level);
    }

    // Subscribes its triggers on the scene hub, then enters Start.
    void Initialize() override;
    // Takes its subscriptions off the hub.
    void Dispose() override;

private:
    std::vector<std::shared_ptr<OrvelSignals::Api::ISignalCallback>> _subscriptions;
};

} // namespace GameCore
