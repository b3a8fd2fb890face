/*
 * Pays consumers for the 3D pieces they touch. The controller listens to the hub's Pick signal
 * from Construct until Dispose, and each signal goes through Takes before the piece's capacity
 * reaches the consumer's AddCurrency. The list kept by Add and Remove is separate from that path
 * and serves the readers of consumers().
 */
#include "framework/levels_economy/currencies/GameCurrencyConsumersController.h"

#include "foundation/declarations/OVSgnl.h"
#include "framework/levels_economy/currencies/GameCurrency3DView.h"
#include "framework/levels_economy/currencies/GameCurrencyCarrierContainer.h"
#include "framework/levels_economy/currencies/GameCurrencyConsumer.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace OrvelCore::Game::Currencies {

namespace Pick = Misc::OVSgnl::GameCurrencySignals;

void GameCurrencyConsumersController::Construct() {
    if (hub != nullptr) {
        hub->Get<Pick::Pick>().On({this, &GameCurrencyConsumersController::OnPick});
    }
}

void GameCurrencyConsumersController::Dispose() {
    if (hub != nullptr) {
        // The pair of object and method has to match the one given to On in Construct, or the
        // handler would stay subscribed.
        hub->Get<Pick::Pick>().Off({this, &GameCurrencyConsumersController::OnPick});
    }
    _consumers.clear();
    ControllerInternal::Dispose();
}

void GameCurrencyConsumersController::Add(GameCurrencyConsumer* consumer) {
    if (std::find(_consumers.begin(), _consumers.end(), consumer) != _consumers.end()) {
        Log::Error("Already has this user " + consumer->sceneObject()->name());
        return;
    }
    // These are bare pointers the controller does not own, so a consumer has to be removed before
    // it is destroyed.
    _consumers.push_back(consumer);
}

void GameCurrencyConsumersController::Remove(GameCurrencyConsumer* consumer) {
    std::erase(_consumers, consumer);
}

bool GameCurrencyConsumersController::Takes(const GameCurrencyConsumer& consumer,
                                            const GameCurrency3DView& piece) {
    switch (consumer.pickUpType()) {
    case PickUpType::PopUp:
        return true;
    case PickUpType::Carrier: {
        // The carrier may have taken it already on this same touch.
        const GameCurrencyCarrierContainer* carrier = consumer.carrierContainer();
        // If this piece has just filled the carrier's last slot, HasSpace is already false and
        // only Contains lets the piece earn.
        return carrier != nullptr && (carrier->Contains(&piece) || carrier->HasSpace());
    }
    case PickUpType::None:
        break;
    }
    return false;
}

void GameCurrencyConsumersController::OnPick(GameCurrency3DView* piece, GameCurrencyConsumer* consumer) {
    // The list is not consulted: a consumer that was not added still earns when a signal names it.
    if (piece == nullptr || consumer == nullptr || !Takes(*consumer, *piece)) {
        return;
    }
    consumer->AddCurrency(piece->capacity);
}

} // namespace OrvelCore::Game::Currencies
