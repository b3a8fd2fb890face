#pragma once

#include "framework/kernel/controllers/ControllerInternal.h"
#include "framework/kernel/save/api/TheSaveProperty.h"
#include "platform/engine/assets/ClassInfo.h"

#include <memory>

namespace OrvelCore::Game::Controllers {
class InitializeInOrderController;
}

namespace OrvelSDK::Modules::IdleArcade::Characters {
class InteractorCharactersCollection;
class MainCharacterView;
} // namespace OrvelSDK::Modules::IdleArcade::Characters

namespace GameCore {

// Settles, once per load of the game scene, where the castaway starts: on the raft once a raft part
// is bought, behind the origin in the sea before the intro was watched, else where the level put it.
class GameStartController : public OrvelCore::Game::Controllers::ControllerInternal {
public:
    // Its start-up step's place among the scene's.
    static constexpr int initializeOrder = 1500;

    OrvelCore::Game::Controllers::InitializeInOrderController* initializeInOrderController = nullptr;
    OrvelSDK::Modules::IdleArcade::Characters::InteractorCharactersCollection*
        interactorCharactersCollection = nullptr;

    static void Describe(Engine::ClassInfo<GameStartController, ControllerInternal>& c) {
        c.Inject("initializeInOrderController", &GameStartController::initializeInOrderController)
            .Inject("interactorCharactersCollection", &GameStartController::interactorCharactersCollection);
    }

    // Makes its own instances of "ActiveBuyObjectIndex" and "WatchedCutscene" (it only reads them) and
    // registers Initialize at its order.
    void Construct() override;
    void Initialize();

    OrvelSDK::Modules::IdleArcade::Characters::MainCharacterView* mainCharacterView() const;

private:
    // Moves the castaway, transform and body: to the raft's centre while 1 to 34 raft parts are
    // bought, then behind the origin while the intro is not watched.
    void ValidateCharacterPosition();

    std::unique_ptr<OrvelCore::Game::SaveProperties::Api::TheSaveProperty<int>> _activeBuyObjectIndex;
    std::unique_ptr<OrvelCore::Game::SaveProperties::Api::TheSaveProperty<bool>> _watchedCutscene;
};

} // namespace GameCore
