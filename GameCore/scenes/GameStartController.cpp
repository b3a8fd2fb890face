/*
 * Picks the castaway's start position from saved progress. Construct makes the two save properties
 * and queues Initialize with the ordered start-up controller; nothing moves until that step runs,
 * and the main character is looked up only then. The two position checks run one after the other,
 * so the later one wins when both hold.
 */
#include "GameCore/scenes/GameStartController.h"

#include "GameCore/signals/CommStr.h"
#include "framework/kernel/controllers/InitializeInOrderController.h"
#include "idle_arcade/characters/InteractorCharactersCollection.h"
#include "idle_arcade/characters/MainCharacterView.h"
#include "platform/engine/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody.h"

namespace GameCore {

namespace {

// The bought raft parts for which the castaway starts at the raft's centre.
constexpr int firstOnRaft = 1;
// Both ends count as on the raft: 1 and 34 move the castaway to the centre, 0 and 35 do not.
constexpr int lastOnRaft = 34;

void Place(OrvelSDK::Modules::IdleArcade::Characters::MainCharacterView& view,
           const Engine::Vector3& position) {
    view.transform()->SetPosition(position);
    // The old velocity is cleared so that the body does not carry its motion on from the new
    // place. A view without a body just has its transform moved.
    if (Physics::Rigidbody* body = view.rigidbody()) {
        body->SetVelocity(Engine::Vector3(0.0f));
    }
}

} // namespace

void GameStartController::Construct() {
    ControllerInternal::Construct();
    using OrvelCore::Game::SaveProperties::Api::TheSaveProperty;
    _activeBuyObjectIndex = std::make_unique<TheSaveProperty<int>>(CommStr::ActiveBuyObjectIndex, 0);
    _watchedCutscene = std::make_unique<TheSaveProperty<bool>>(CommStr::WatchedCutscene, false);
    // The lambda holds a plain this, so the controller has to be alive when the step runs.
    initializeInOrderController->Add([this] { Initialize(); }, initializeOrder, true);
}

OrvelSDK::Modules::IdleArcade::Characters::MainCharacterView* GameStartController::mainCharacterView() const {
    return interactorCharactersCollection->mainCharacterView();
}

void GameStartController::Initialize() {
    ValidateCharacterPosition();
}

void GameStartController::ValidateCharacterPosition() {
    auto* view = mainCharacterView();
    // Without a character the step logs and ends before either Place call could dereference null.
    if (view == nullptr) {
        Log::Error("GameStartController: the scene has no main character to place");
        return;
    }
    const int index = _activeBuyObjectIndex->value();
    if (index >= firstOnRaft && index <= lastOnRaft) {
        Place(*view, Engine::Vector3(0.0f, 0.0f, 0.0f));
    }
    // No else here: with index 5 and the cutscene unwatched, the castaway goes to the origin first
    // and ends at z -1.5. With index 35 and the cutscene watched, neither check moves it.
    if (!_watchedCutscene->value()) {
        Place(*view, Engine::Vector3(0.0f, 0.0f, -1.5f));
    }
}

} // namespace GameCore
